#include "layouts/BackgroundLayout.h"

#include <cmath>

#include "drawing/Palette.h"
#include "field/BackGroundGenerate.h"
#include "field/LinesGenerate.h"
#include "platform/Camera.h"
#include "platform/LineRenderer.h"
#include "platform/Node.h"

namespace background {
namespace {
constexpr float kLineWidth = 0.014f;  // scene units: a thin ruling, about 1.5 px on a phone

Node* LineTemplate(Node* parent, const char* name, Vector3 position, Vector3 from, Vector3 to, int order) {
    Node* n = parent->AddChild(name);
    n->SetLocalPosition(position);
    auto* lr = n->AddComponent<LineRenderer>();
    lr->useWorldSpace = false;
    lr->widthMultiplier = kLineWidth;
    lr->sortingOrder = order;
    lr->roundCaps = false;
    Material m;
    m.color = {kGridLineColor.r, kGridLineColor.g, kGridLineColor.b, 255};
    lr->SetMaterial(m);
    lr->SetPositions({from, to});
    n->SetActive(false);
    return n;
}
}  // namespace

BackGroundGenerate* BuildBackground(Node* sceneRoot, Node* canvasNode, const Camera& camera) {
    return BuildBackground(sceneRoot, canvasNode, camera, Options{});
}

BackGroundGenerate* BuildBackground(Node* sceneRoot, Node* canvasNode, const Camera& camera, Options options) {
    Node* root = sceneRoot->AddChild("Background");
    auto* generator = root->AddComponent<LinesGenerate>();

    // The rulings spread evenly around the templates, which sit on the origin crossing so the
    // background lines up with the field. Portrait screens are never wider than tall, so a square
    // of the view's height around the camera, grown by the origin's distance from the camera,
    // covers every shape.
    const float half = camera.orthographicSize;
    const Vector3 c = camera.position;
    const float halfX = half + std::fabs(c.x - options.originX);
    const float halfY = half + std::fabs(c.y - options.originY);
    auto marker = [&](const char* name, float x, float y) {
        Node* m = root->AddChild(name);
        m->SetLocalPosition({x, y, 0});
        return m;
    };
    generator->leftMarker = marker("LeftMarker", options.originX - halfX, options.originY);
    generator->rightMarker = marker("RightMarker", options.originX + halfX, options.originY);
    generator->upMarker = marker("UpMarker", options.originX, options.originY + halfY);
    generator->downMarker = marker("DownMarker", options.originX, options.originY - halfY);

    const float reachX = std::fabs(options.originX) + halfX + 1;
    const float reachY = std::fabs(options.originY) + halfY + 1;
    Node* h = LineTemplate(root, "LineHorizontal", {0, options.originY, 0}, {-reachX, 0, 0}, {reachX, 0, 0},
                           options.sortingOrder);
    Node* v = LineTemplate(root, "LineVertical", {options.originX, 0, 0}, {0, -reachY, 0}, {0, reachY, 0},
                           options.sortingOrder);
    Node* lines = root->AddChild("Lines");

    auto* bg = canvasNode->AddComponent<BackGroundGenerate>();
    bg->parent = lines;
    bg->canvas = canvasNode;
    bg->lineHorizontal = h;
    bg->lineVertical = v;
    bg->linesGenerate = generator;
    return bg;
}

}  // namespace background
