// The scene side of the game field: squared sheet, axes, numbers, aim, markers, coordinate
// labels and the containers the drawing engine fills.
#include <algorithm>
#include <cmath>
#include <string>

#include "drawing/CoordinateText.h"
#include "drawing/Drawing.h"
#include "drawing/DrawingPoints.h"
#include "drawing/LineCollider.h"
#include "drawing/Palette.h"
#include "field/FieldManager.h"
#include "layouts/FieldLayoutParts.h"
#include "layouts/UiBuilder.h"
#include "model/ColorIndex.h"
#include "model/Difficulties.h"
#include "platform/Image.h"
#include "platform/LineRenderer.h"
#include "platform/TextLabel.h"
#include "platform/World.h"

namespace game_field {
namespace {

using ui::ToColor;

// A polyline in the node's own units (so moving or scaling the node moves the line).
LineRenderer* LocalLine(Node* node, std::vector<Vector3> points, float width, Color color, int order, bool roundCaps) {
    auto* line = node->AddComponent<LineRenderer>();
    // Points are relative to the node, which lets the templates and axes below be placed or scaled
    // as a whole after their lines are set.
    line->useWorldSpace = false;
    line->widthMultiplier = width;
    line->sortingOrder = order;
    line->roundCaps = roundCaps;
    line->SetMaterial(Material{color, false, {1, 1}});
    line->SetPositions(std::move(points));
    return line;
}

TextLabel* WorldText(Node* parent, const std::string& name, const std::string& text, Vector2 size, float fontSize,
                     Color color, int order) {
    Node* n = parent->AddChild(name);
    n->SetSize(size);
    auto* label = n->AddComponent<TextLabel>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->bold = true;
    label->sortingOrder = order;
    return label;
}

Node* Inactive(Node* n) {
    n->SetActive(false);
    return n;
}

// A coordinate label: a soft paper chip so the numbers stay readable over lines and rulings.
Node* CoordinateLabel(Node* parent, const std::string& name, CellUnits cell) {
    Node* n = parent->AddChild(name);
    n->SetSize({cell(2.5f), cell(0.82f)});
    auto* chip = n->AddComponent<Image>();
    chip->SetColor(ToColor(kPaperColor, 235));
    chip->cornerRadius = cell(0.3f);
    // Drawing order on the sheet runs from rulings at -10, axes at -2 and numbers at 0 to the aim
    // at 20, this chip at 25, the point marker at 30 and the label text at 41. Keep new objects
    // within this sequence.
    chip->sortingOrder = 25;  // under the point markers, the text over them
    WorldText(n, "Text", "", {cell(2.4f), cell(0.8f)}, cell(0.58f), ToColor(kTextDarkColor), 41);
    return n;
}

}  // namespace

// Every size is given in cells and turned into scene units through the field's cellStep, so that
// must be set before the call. The numbers and the per-colour lists are appended to without being
// cleared, so run this once for each FieldManager and Drawing; a second run would add duplicates
// and later entries would no longer match their index.
void BuildFieldSheet(Node* fieldRoot, FieldManager* field, Drawing* drawing, const FieldScreenMetrics& m, Level level) {
    const float c = field->cellStep;
    const CellUnits cell{c};
    const Vector3 cam = m.cameraPosition;
    // The orthographic size is half the visible height; the half width follows from the screen's
    // shape. A 768 x 1536 screen shows half as much across as up.
    const float halfH = m.orthographicSize, halfW = m.orthographicSize * m.screen.x / m.screen.y;
    // Only this holder is switched off. The ruling and collider templates under it keep their own
    // active flag, while the axes and numbers further down are switched off one by one.
    Node* templates = Inactive(fieldRoot->AddChild("Templates"));

    // --- squared sheet: rulings over the whole screen, through the grid's nodes ---
    Node* grid = fieldRoot->AddChild("Grid");
    field->parent = grid;
    const Color ruling = ToColor(kGridLineColor);
    Node* hLine = templates->AddChild("LineHorizontal");
    // Snaps the ruling to the whole cell nearest the camera, so that the sheet's lines fall on the
    // field's grid. For the vertical one the camera stands 0.275 cells right of the origin, which
    // rounds to 0.
    hLine->SetLocalPosition({0, std::round(cam.y / c) * c, 0});
    // The node stays at x 0, so these ends are scene positions: one cell past the left and right
    // screen edges, leaving no visible line end.
    LocalLine(hLine, {{cam.x - halfW - c, 0}, {cam.x + halfW + c, 0}}, cell(0.035f), ruling, -10, false);
    Node* vLine = templates->AddChild("LineVertical");
    vLine->SetLocalPosition({std::round(cam.x / c) * c, 0, 0});
    LocalLine(vLine, {{0, cam.y - halfH - c}, {0, cam.y + halfH + c}}, cell(0.035f), ruling, -10, false);
    field->lineHorizontal = hLine;
    field->lineVertical = vLine;
    // The four markers stand one cell outside the camera's view, on the scene's zero lines, and
    // bound the area from just beyond each screen edge.
    const float margin = c;
    auto marker = [&](const char* name, Vector3 p) {
        Node* n = fieldRoot->AddChild(name);
        n->SetLocalPosition(p);
        return n;
    };
    field->leftMarker = marker("LeftMarker", {cam.x - halfW - margin, 0});
    field->rightMarker = marker("RightMarker", {cam.x + halfW + margin, 0});
    field->upMarker = marker("UpMarker", {0, cam.y + halfH + margin});
    field->downMarker = marker("DownMarker", {0, cam.y - halfH - margin});

    // --- axes: drawn at the size the build's scale (coefficient x 100) will give them ---
    const Color axisColor = ToColor(kAxisColor);
    // The axes are later scaled by k, so their length and width are divided by it here. If k were
    // 50, half an axis would be stored as 5.3 / 50 cells and come out at 5.3 again, 10.6 cells
    // from end to end.
    const float k = field->GetScaleCoefficient(ScaleDependense::Power).backPow * 100;
    const float halfAxis = cell(5.3f) / k, axisWidth = cell(0.075f);
    Node* axes = fieldRoot->AddChild("Axes");
    Node* axisX = Inactive(axes->AddChild("AxisX"));
    LocalLine(axisX, {{-halfAxis, 0}, {halfAxis, 0}}, axisWidth / k, axisColor, -2, true);
    Node* axisY = Inactive(axes->AddChild("AxisY"));
    LocalLine(axisY, {{0, -halfAxis}, {0, halfAxis}}, axisWidth / k, axisColor, -2, true);
    Node* arrowX = Inactive(axes->AddChild("ArrowX"));
    // Unlike the axes, the arrowheads are not divided by k but drawn at their final size. The tip
    // lies 0.04 cells past the node's origin and the two barbs 0.36 behind it.
    LocalLine(arrowX, {{cell(-0.36f), cell(0.28f)}, {cell(0.04f), 0}, {cell(-0.36f), cell(-0.28f)}}, axisWidth, axisColor, -2, true);
    Node* arrowY = Inactive(axes->AddChild("ArrowY"));
    LocalLine(arrowY, {{cell(-0.28f), cell(-0.36f)}, {0, cell(0.04f)}, {cell(0.28f), cell(-0.36f)}}, axisWidth, axisColor, -2, true);
    Node* labelX = Inactive(WorldText(axes, "LabelX", "x", {cell(1), cell(1)}, cell(0.8f), axisColor, 0)->GetNode());
    Node* labelY = Inactive(WorldText(axes, "LabelY", "y", {cell(1), cell(1)}, cell(0.8f), axisColor, 0)->GetNode());
    field->axisX = axisX;
    field->axisY = axisY;
    field->arrow_axis_x = arrowX;
    field->arrow_axis_y = arrowY;
    field->labelX = labelX;
    field->labelY = labelY;

    // --- numbers: one label per value; the build places them and copies them (at scale 100) ---
    Node* numbers = fieldRoot->AddChild("Numbers");
    // Numbers two cells apart have room for a larger figure.
    const DifficultyRow& paper = DifficultyOf(level);
    // Size and font are divided by 100 because the label node is scaled by 100 below. A figure
    // ends up 0.72 cells high in font size when units are two or more cells apart, and 0.6
    // otherwise.
    const float numberFont = (paper.CellsPerUnit() >= 2 ? 0.72f : 0.6f) * c / 100;
    auto number = [&](int value) {
        // The node's name keeps the plain hyphen of to_string, while the shown text goes through
        // WithMinusSign. Look up a negative number's node by the plain form.
        TextLabel* t = WorldText(numbers, std::to_string(value), WithMinusSign(std::to_string(value)), {cell(1.1f) / 100, cell(0.85f) / 100},
                                 numberFont, axisColor, 0);
        t->GetNode()->SetLocalScale({100, 100, 100});
        return Inactive(t->GetNode());
    };
    // The index equals the value here, and the zero label is made even when the highest value is
    // below zero.
    for (int i = 0; i <= std::max(paper.highest, 0); ++i) field->numbers.emplace_back(number(i));
    // Negative labels are shifted by one since zero is in the other list: with a lowest value of
    // -5, indices 0 to 4 hold -1 to -5. A lowest value of 0 or more makes none.
    for (int kk = 0; kk < -paper.lowest; ++kk) field->numbersNegative.emplace_back(number(-(kk + 1)));

    // --- aim cross (its two guide lines are hidden when the field starts) ---
    Node* aim = fieldRoot->AddChild("Aim");
    aim->SetSize({cell(1.3f), cell(1.3f)});
    auto* aimImage = aim->AddComponent<Image>();
    aimImage->SetSprite("sprites/aim");
    aimImage->SetColor(ToColor(kAxisColor, 200));
    aimImage->sortingOrder = 20;
    Node* aimH = aim->AddChild("AimLineHorizontal");
    LocalLine(aimH, {{cell(-0.6f), 0}, {cell(0.6f), 0}}, cell(0.03f), axisColor, 20, false);
    Node* aimV = aim->AddChild("AimLineVertical");
    LocalLine(aimV, {{0, cell(-0.6f)}, {0, cell(0.6f)}}, cell(0.03f), axisColor, 20, false);
    field->aim = aim;
    field->aimLineHorizontal = aimH;
    field->aimLineVertical = aimV;
    // The drawing engine and the FieldManager share this one aim node, so a move by either is seen
    // by both.
    drawing->_aim = aim;

    // --- what the drawing engine fills ---
    Node* drawnLines = fieldRoot->AddChild("DrawnLines");
    Node* guides = fieldRoot->AddChild("DottedGuides");
    Node* colliders = fieldRoot->AddChild("LineColliders");
    Node* colliderTemplate = templates->AddChild("LineColliderTemplate");
    colliderTemplate->AddComponent<EdgeCollider2D>();
    Node* copies = fieldRoot->AddChild("PointCopies");
    Node* previewHolder = fieldRoot->AddChild("PreviewPoint");
    drawing->LRWDContainer = drawnLines;
    drawing->dottedLineContainer = guides;
    drawing->clonedPointsContainer = copies;
    drawing->singlePointContainer = previewHolder;

    auto* lineCollider = fieldRoot->AddChild("LineCollider")->AddComponent<LineCollider>();
    lineCollider->collidersParent = colliders;
    lineCollider->colliderTemplate = colliderTemplate;
    lineCollider->mainCamera = &World::Current().MainCamera();
    drawing->lineCollider = lineCollider;

    // --- the point marker, parked off the field until the first tap ---
    Node* markerNode = fieldRoot->AddChild("PointMarker");
    markerNode->SetSize({cell(0.62f), cell(0.62f)});
    markerNode->AddComponent<Image>()->sortingOrder = 30;
    // Cell 999, 999 is far outside the grid, which keeps the marker out of view without switching
    // it off.
    markerNode->SetPosition(field->PositionByLevel(level, 999, 999));
    auto* points = fieldRoot->AddChild("DrawingPoints")->AddComponent<DrawingPoints>();
    // Sprites are added in ColorIndex order, so a colour's index finds its marker. The words must
    // match the sprite file names.
    for (int i = 0; i < kColorCount; ++i) points->points.push_back("sprites/point_" + std::string(kColorWords[static_cast<size_t>(i)]));
    points->pointPrefab = markerNode;
    drawing->drawingPoints = points;

    drawing->currentPointText = CoordinateLabel(fieldRoot, "CurrentPointText", cell);
    drawing->previewPointText = CoordinateLabel(fieldRoot, "PreviewPointText", cell);

    // --- colours of lines, guides and labels, per ColorIndex ---
    for (int i = 0; i < kColorCount; ++i) {
        // One pass fills all four lists, which keeps the same index on the same colour in each of
        // them.
        const Color color = ToColor(kDrawingPalette[i]);
        drawing->materials.push_back(Material{color, false, {1, 1}});
        Material dotted{color, true, {35, 1}};
        dotted.repeatsAlongLine = true;
        drawing->dottedMaterials.push_back(dotted);
        // push_back has already copied the opaque version, so lowering the alpha to 170 here
        // affects only the preview copy. The dot pattern and its repeat along the line stay the
        // same for both.
        dotted.color = color.WithAlpha(170);
        drawing->dottedPreviewMaterials.push_back(dotted);
        drawing->textColors.push_back(ToColor(kDrawingTextPalette[i]));
    }
}

}  // namespace game_field
