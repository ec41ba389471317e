// Drawing: the drawn lines, the two dotted guides and the finished picture drawn into a card.
#include <cmath>

#include "drawing/Drawing.h"
#include "field/FieldManager.h"
#include "model/Difficulties.h"
#include "model/StateManager.h"
#include "platform/World.h"

namespace {
constexpr float kDrawnLineWidth = 0.1f;
constexpr float kGuideWidth = 0.02f;
constexpr float kCardLineWidth = 0.05f;
constexpr float kCardPictureShare = 0.7f;  // of the card's width
}  // namespace

LineRenderer* Drawing::LineRendererCreate(Node* parent, const Material& material) {
    if (!parent) return nullptr;
    Node* node = parent->AddChild("Line");
    auto* line = node->AddComponent<LineRenderer>();
    line->useWorldSpace = true;
    line->widthMultiplier = kDrawnLineWidth;
    line->sortingOrder = 1;
    line->SetMaterial(material);
    return line;
}

void Drawing::DrawLine(const std::vector<Vector3>& points, LineRenderer* lineRenderer, Level level) {
    const FieldManager* field = fieldManager.Get();
    if (points.empty() || !lineRenderer || !field) return;
    std::vector<Vector3> positions;
    positions.reserve(points.size());
    for (const Vector3& p : points) positions.push_back(field->PositionByLevel(level, p.x, p.y));
    lineRenderer->SetPositions(std::move(positions));
}

void Drawing::SetTextureParam(const std::vector<Vector3>& points, LineRenderer* lineRenderer, float scale) {
    if (!lineRenderer) return;
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        Vector3 d = points[i] - points[i - 1];
        length += std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    }
    Material m = lineRenderer->material();
    m.mainTextureScale = {length / scale, 1};
    lineRenderer->SetMaterial(m);
}

void Drawing::PushNewLineRenderer(ColorIndex /*colorIndex*/) {
    // The selected colour, not the argument: the line is drawn in what the child picked.
    LineRendererWithDiscrete record;
    record.LineRenderer = LineRendererCreate(LRWDContainer.Get(), MaterialOf(materials, stateManager->colorIndex));
    if (LineRenderer* line = record.LineRenderer.Get()) line->GetNode()->AddComponent<EdgeCollider2D>();
    lineRenderersWithDiscrete.push_back(std::move(record));
}

void Drawing::LineRenderersDestroy() {
    lineRenderersWithDiscrete.clear();
    if (Node* container = LRWDContainer.Get())
        for (Node* child : container->Children()) Node::Destroy(child);
}

void Drawing::DottedLineSetup() {
    const ColorIndex c = stateManager->colorIndex;
    Node* container = dottedLineContainer.Get();
    if (LineRenderer* second = LineRendererCreate(container, MaterialOf(dottedPreviewMaterials, c))) {
        second->GetNode()->SetName("Preview_point_dimentions");
        second->SetPositionCount(3);
        second->sortingOrder = 0;
        second->widthMultiplier = kGuideWidth;
        second->material().mainTextureScale = {35, 1};
        dottedLineSecond = second;
    }
    if (LineRenderer* first = LineRendererCreate(container, MaterialOf(dottedMaterials, c))) {
        first->GetNode()->SetName("Current_point_dimentions");
        first->sortingOrder = 0;
        first->widthMultiplier = kGuideWidth;
        first->material().mainTextureScale = {35, 1};
        dottedLine = first;
    }
    for (const NodeHandle& label : {currentPointText, previewPointText})
        if (Node* n = label.Get()) {
            if (auto* text = n->GetComponentInChildren<TextLabel>(true)) text->SetColor(TextColorOf(c));
            n->SetActive(false);
        }
}

void Drawing::DrawDottedLine(LineRenderer* line, Vector3 position, ColorIndex colorIndex) {
    if (!line) return;
    line->SetMaterial(MaterialOf(dottedMaterials, colorIndex));
    line->SetPositionCount(3);
    DottedDataDraw(line, position, 0.2f);
}

void Drawing::DottedDataDraw(LineRenderer* line, Vector3 position, float percent) {
    if (!line) return;
    // From the Y axis at the point's height to the point, then to the X axis.
    const std::vector<Vector3> points{{0, position.y, position.z}, {position.x, position.y, position.z}, {position.x, 0, position.z}};
    SetTextureParam(points, line, percent);
    DrawLine(points, line, gameLevel);
}

void Drawing::DottedDataDraw(LineRenderer* line, Vector3 position, Node* pointText, float percent) {
    DottedDataDraw(line, position, percent);
    if (pointText)
        if (auto* text = pointText->GetComponentInChildren<TextLabel>(true)) text->SetColor(TextColorOf(stateManager->colorIndex));
    SetCurrentPointTextPosition(pointText, position, gameLevel);
    if (Node* aim = _aim.Get()) aim->SetActive(false);
}

float Drawing::GetCoefficient(const std::array<Vector3, 4>& corners, float maxValue, float percentSize) {
    return std::fabs(corners[3].x - corners[0].x) / maxValue * percentSize;
}

CoefNewSize Drawing::NewSize(Node* parent) {
    CoefNewSize result;
    if (!parent || !parent->HasRect()) return result;
    const Vector3 p = parent->Position();
    const auto corners = parent->GetWorldCorners();
    // The range spans 70 % of the parent; its middle (zero for -5..5) sits on the parent's centre.
    const DifficultyRow& paper = DifficultyOf(stateManager->level);
    const float span = static_cast<float>(paper.Span());
    const float coef = GetCoefficient(corners, span, 0.7f);
    const float b = coef * (static_cast<float>(paper.lowest) + span * 0.5f);
    result.parentPosition = {p.x, p.y, 0};
    result.offset = {-b, -b, 0};
    result.coef = coef;
    return result;
}

void Drawing::DrawCollection(Node* parent) {
    if (!parent) return;
    for (Node* child : parent->Children()) Node::Destroy(child);
    if (!parent->HasRect()) return;
    // In the card's own space, measured from its centre: the picture keeps the card's geometry
    // and its squared paper's crossings whatever scale the card pops in from.
    const DifficultyRow& paper = DifficultyOf(stateManager->level);
    const auto units = static_cast<float>(paper.Span());
    const float coef = parent->Size().x * kCardPictureShare / units;
    const float origin = -coef * (static_cast<float>(paper.lowest) + units * 0.5f);
    // On a screen canvas positions are pixels: keep the card's lines as thick, relative to the
    // field, as they would be in the scene, at the scale the card has when this is called.
    float width = kCardLineWidth;
    if (World::HasCurrent() && World::Current().InScreenSpace(parent)) {
        const float scale = parent->LossyScale().x;
        width *= World::Current().MainCamera().PixelsPerUnit() / (scale > 0 ? scale : 1.0f);
    }
    for (int i = 0; i < stateManager->FiguresCount(); ++i) {
        const Figure& figure = stateManager->GetFigure(i);
        for (const Line& line : figure.lines) {
            LineRenderer* renderer = LineRendererCreate(parent, MaterialOf(materials, figure.colorIndex));
            if (!renderer) continue;
            renderer->useWorldSpace = false;
            renderer->widthMultiplier = width;
            auto at = [&](Vector2 point) { return Vector3{origin + coef * point.x, origin + coef * point.y, 0}; };
            renderer->SetPositions({at(line.pointA), at(line.pointB)});
        }
    }
}
