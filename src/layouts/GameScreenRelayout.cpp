/*
 * Re-places the game screen's parts when the screen size differs from the one last laid out for.
 * Update compares the sizes and hands over to Relayout, which recomputes the metrics from the
 * field's unchanged cell step, then moves the camera, the parts it knows, the full-canvas
 * rectangles and last the followers.
 */
#include "layouts/GameScreenRelayout.h"

#include "field/FieldManager.h"
#include "layouts/FieldScreenMetrics.h"
#include "layouts/FieldWidgetsLayout.h"
#include "layouts/GameFieldLayout.h"
#include "platform/Node.h"
#include "platform/World.h"

void GameScreenRelayout::Update() {
    const Vector2 screen = World::Current().ScreenSize();
    if (screen == laidOutFor) return;
    // Recorded before the work, so one size change leads to one relayout and not one per Update.
    laidOutFor = screen;
    Relayout();
}

void GameScreenRelayout::Relayout() {
    World& world = World::Current();
    const FieldManager* field = fieldManager.Get();
    Node* canvasNode = canvas.Get();
    if (!field || !canvasNode) return;
    // The same arithmetic as the first layout (the game field's builder), for the new screen.
    const FieldScreenMetrics m = FieldScreenMetrics::Compute(world.ScreenSize(), field->cellStep, game_field::kTopBarHeight,
                                                             game_field::kHudHeight, field_widgets::kColorPanelHeight);
    Camera& camera = world.MainCamera();
    camera.position = m.cameraPosition;
    camera.orthographicSize = m.orthographicSize;

    // bandPx is in screen pixels; dividing by scaleFactor gives the canvas units that nodes are
    // placed in.
    const float bandUnits = m.bandPx.h / m.scaleFactor;
    if (Node* pad = touchPad.Get()) {
        pad->SetSize({768, bandUnits});
        pad->SetLocalPosition({0, m.bottomUnits + bandUnits / 2, 0});
    }
    if (Node* h = hud.Get()) {
        h->SetLocalScale({m.hudScale, m.hudScale, 1});
        // Half the scaled height, since the block is drawn at hudScale and must still touch the
        // top bar.
        h->SetLocalPosition({0, -(game_field::kTopBarHeight + game_field::kHudHeight * m.hudScale / 2), 0});
    }
    if (Node* panel = colorPanel.Get()) {
        panel->SetLocalScale({m.panelScale, m.panelScale, 1});
        panel->SetLocalPosition({0, m.bottomUnits / 2, 0});
    }
    const Vector2 canvasSize = canvasNode->Size();
    for (auto& n : fullCanvas)
        if (Node* node = n.Get()) node->SetSize(canvasSize);
    for (auto& follow : followers) follow(canvasSize);
    Node::MarkDirty();
}
