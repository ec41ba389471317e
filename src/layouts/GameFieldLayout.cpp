/*
 * Assembles the playing field from the parts other builders make and wires them to the one Drawing
 * component. The sequence is a chain: the canvas is fitted to the screen, the cell size follows
 * from the canvas, the metrics from the cell size, and camera, sheet, captions and colour panel
 * from the metrics. What was built is returned in GameField for the scene to extend, and a
 * GameScreenRelayout keeps the nodes it needs when the window changes size.
 */
#include "layouts/GameFieldLayout.h"

#include "content/CompositionsLoader.h"
#include "drawing/Drawing.h"
#include "drawing/FieldKeyboard.h"
#include "drawing/LineCollider.h"
#include "drawing/Palette.h"
#include "drawing/TouchPad.h"
#include "field/FieldManager.h"
#include "layouts/FieldLayoutParts.h"
#include "layouts/FieldScreenMetrics.h"
#include "layouts/FieldWidgetsLayout.h"
#include "layouts/GameScreenRelayout.h"
#include "layouts/GridScriptHook.h"
#include "layouts/UiBuilder.h"
#include "model/Progress.h"
#include "model/StateManager.h"
#include "platform/Canvas.h"
#include "platform/World.h"
#include "widgets/AnimateElements.h"
#include "widgets/ColorsButtonManager.h"
#include "widgets/HandPointerAnimate.h"
#include "widgets/PopupAction.h"

namespace game_field {

GameField BuildGameField(World& world, Node* root) {
    GameField out;
    const Level level = StateManager::GetInstance()->level;

    // Both survive scene loads and keep the first instance; the drawing engine needs them.
    if (!Progress::Instance()) root->AddChild("Progress")->AddComponent<Progress>();
    // Called on every build without a check, unlike Progress above; the returned pointer is not
    // kept, as a later player may not be the one that stays.
    field_widgets::BuildSoundPlayer(root);

    Node* canvasNode = root->AddChild("Canvas");
    auto* canvas = canvasNode->AddComponent<Canvas>();
    canvas->Fit(world.ScreenSize());  // the rectangle is needed now, for the cell size
    out.canvasNode = canvasNode;
    out.canvas = canvas;

    Node* fieldRoot = root->AddChild("Field");
    auto* field = fieldRoot->AddComponent<FieldManager>();
    field->canvas = canvasNode;
    // Needs the canvas assigned and fitted first; the metrics below read the resulting cellStep.
    field->CellSizeUpdate();
    out.fieldRoot = fieldRoot;
    out.fieldManager = field;

    const FieldScreenMetrics metrics = FieldScreenMetrics::Compute(world.ScreenSize(), field->cellStep, kTopBarHeight, kHudHeight,
                                                                   field_widgets::kColorPanelHeight);
    Camera& camera = world.MainCamera();
    camera.position = metrics.cameraPosition;
    camera.orthographicSize = metrics.orthographicSize;
    camera.background = ui::ToColor(kPaperColor);

    auto* drawing = fieldRoot->AddChild("Drawing")->AddComponent<Drawing>();
    drawing->fieldManager = field;
    out.drawing = drawing;
    out.compositionsLoader = fieldRoot->AddChild("CompositionsLoader")->AddComponent<CompositionsLoader>();

    BuildFieldSheet(fieldRoot, field, drawing, metrics, level);
    // Dereferenced without a check, so lineCollider has to be set by the time BuildFieldSheet
    // returns.
    drawing->lineCollider->canvas = canvas;

    // The touch surface covers the whole band between the captions and the colour panel, so a
    // tap just outside the field still reaches it (and snaps to the border).
    const float bandUnits = metrics.bandPx.h / metrics.scaleFactor;
    // The band is converted from pixels to canvas units: 1200 px at a scale factor of 1.5 gives
    // 800. With bottomUnits at 236 the centre is 236 + 400 = 636, so the lower edge rests on the
    // panel's strip.
    Node* pad = ui::Rect(canvasNode, "TouchPad", {768, bandUnits}, ui::kBottom, {0, metrics.bottomUnits + bandUnits / 2});
    pad->AddComponent<TouchPad>();
    out.topBar = ui::Rect(canvasNode, "TopBar", {768, kTopBarHeight}, ui::kTop, {0, -kTopBarHeight / 2});

    BuildFieldHud(canvasNode, drawing, metrics, kTopBarHeight, kHudHeight);

    field_widgets::ColorPanel panel = field_widgets::BuildColorPanel(canvasNode);
    panel.root->SetLocalScale({metrics.panelScale, metrics.panelScale, 1});
    // Replaces the position BuildColorPanel chose, centring the scaled panel in the strip the
    // metrics reserve. For bottomUnits of 236 both give 118.
    panel.root->SetLocalPosition({0, metrics.bottomUnits / 2, 0});
    drawing->colorsButtonManager = panel.manager;
    BuildColourNames(panel, drawing);

    drawing->_animElements = field_widgets::BuildIndicatorPulse(fieldRoot);
    // Both labels are read at this moment, so whatever sets them must have run before.
    // BuildDictationVoice below also reads _inputCoordinateText, and without it adds the voice but
    // no speaker button.
    drawing->_handPointerAnimate =
        field_widgets::BuildHandHint(fieldRoot, drawing->_showWriteLine.Get(), drawing->_inputCoordinateText.Get());
    drawing->_popupAction = field_widgets::BuildInfoPopup(canvasNode);
    BuildDictationVoice(fieldRoot, canvasNode, drawing, out.compositionsLoader);
    fieldRoot->AddChild("FieldKeyboard")->AddComponent<FieldKeyboard>()->drawing = drawing;
    fieldRoot->AddComponent<GridScriptHook>()->fieldManager = field;

    auto* relayout = canvasNode->AddComponent<GameScreenRelayout>();
    relayout->canvas = canvasNode;
    relayout->fieldManager = field;
    relayout->touchPad = pad;
    // Found by name, so it depends on BuildFieldHud having run and on the node being called
    // FieldHud.
    relayout->hud = canvasNode->FindChild("FieldHud");
    relayout->colorPanel = panel.root;
    // Records the screen size that all the measurements above were computed from.
    relayout->laidOutFor = world.ScreenSize();
    out.relayout = relayout;
    return out;
}

}  // namespace game_field
