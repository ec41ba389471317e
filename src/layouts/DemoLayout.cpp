/*
 * Puts together two simple screens on a canvas over a paper-coloured camera background. Build
 * shows texts, a sprite, two world-space lines and a button that counts its taps; BuildPlaceholder
 * shows a given title and a button that loads the main menu. Both get their canvas from AddCanvas,
 * while the lines hang on the scene root, outside the canvas, because their points are in scene
 * units.
 */
#include "layouts/DemoLayout.h"

#include <memory>

#include "layouts/SceneTable.h"
#include "layouts/UiBuilder.h"
#include "platform/Canvas.h"
#include "platform/LineRenderer.h"
#include "platform/World.h"

namespace {
constexpr Color kPaper{250, 249, 244, 255};
constexpr Color kInk{40, 44, 52, 255};
constexpr Color kRed{220, 60, 60, 255};
constexpr Color kBlue{50, 110, 220, 255};

Node* AddCanvas(World& world, Node* root) {
    // The colour belongs to the world's camera, not to the canvas, so it also lies behind the
    // world-space lines.
    world.MainCamera().background = kPaper;
    Node* canvas = root->AddChild("Canvas");
    canvas->AddComponent<Canvas>();
    return canvas;
}

void AddLine(Node* root, const std::string& name, std::vector<Vector3> points, Color color, bool dotted) {
    auto* line = root->AddChild(name)->AddComponent<LineRenderer>();
    line->SetPositions(std::move(points));
    line->widthMultiplier = dotted ? 0.07f : 0.09f;
    Material m;
    m.color = color;
    m.dotted = dotted;
    m.mainTextureScale = {4, 1};
    line->SetMaterial(m);
}
}  // namespace

void DemoLayout::Build(World& world, Node* root) {
    Node* canvas = AddCanvas(world, root);
    ui::Text(canvas, "Title", kTitle, 60, {720, 110}, ui::kTop, {0, -110}, kInk);
    ui::Text(canvas, "Subtitle", "Draw by coordinates · Рисуем по координатам", 34, {720, 60}, ui::kTop, {0, -190},
             {90, 96, 110, 255});
    ui::Sprite(canvas, "Star", "sprites/star", {240, 240}, ui::kCenter, {0, 250});

    // World space, in scene units: a solid zigzag and a dotted line below it.
    AddLine(root, "SolidLine", {{-2, -0.4f, 0}, {-0.7f, 0.3f, 0}, {0.7f, -0.4f, 0}, {2, 0.3f, 0}}, kRed, false);
    AddLine(root, "DottedLine", {{-2, -1.3f, 0}, {2, -1.3f, 0}}, kBlue, true);

    TextLabel* taps = ui::Text(canvas, "DemoTapLabel", "Taps: 0 · Нажатий: 0", 40, {700, 70}, ui::kBottom, {0, 420}, kInk);
    // The callback outlives this function, so the count lives on the heap, and copies of the
    // callback share one number. The first tap turns 0 into 1 and shows that; if the label is
    // gone, the tap is still counted.
    auto count = std::make_shared<int>(0);
    Handle<TextLabel> label(taps);
    ui::MakeButton(
        canvas, "DemoButton", {440, 130}, ui::kBottom, {0, 260}, "sprites/button_wide",
        [count, label] {
            ++*count;
            if (TextLabel* t = label.Get())
                t->SetText("Taps: " + std::to_string(*count) + " · Нажатий: " + std::to_string(*count));
        },
        "Tap me · Нажми", 40, Color::White(), kInk);
}

void DemoLayout::BuildPlaceholder(World& world, Node* root, const std::string& title) {
    Node* canvas = AddCanvas(world, root);
    ui::Text(canvas, "Title", title, 60, {720, 110}, ui::kTop, {0, -110}, kInk);
    // The handler captures nothing and asks for the current world when it is tapped, so it holds
    // no reference to the one passed in here.
    ui::MakeButton(
        canvas, "BackButton", {360, 120}, ui::kBottom, {0, 200}, "sprites/button_wide",
        [] { World::Current().LoadScene(SceneIndex::MainMenu); }, "Back · Назад", 40, Color::White(), kInk);
}
