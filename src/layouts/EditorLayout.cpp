#include "layouts/EditorLayout.h"

#include <algorithm>
#include <string>

#include "drawing/Palette.h"
#include "editor/PictureEditor.h"
#include "layouts/MenuScreenParts.h"
#include "layouts/UiBuilder.h"
#include "model/Difficulties.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/TextLabel.h"
#include "platform/World.h"
#include "widgets/LocalizedLabel.h"

using namespace menu_parts;

namespace {
constexpr const char* kTable = "Editor";
constexpr float kField = 600;
const char* const kSwatches[kColorCount] = {"sprites/swatch_red",  "sprites/swatch_orange", "sprites/swatch_yellow",
                                            "sprites/swatch_green", "sprites/swatch_cyan", "sprites/swatch_blue",
                                            "sprites/swatch_violet"};
}  // namespace

void BuildPictureEditor(World& world, Node* root) {
    (void)world;
    AddSoundPlayer(root);
    Node* canvas = MakeScreenCanvas(root, "EditorCanvas", 0);
    BuildPaper(canvas);

    Node* field = ui::Rect(canvas, "EditorField", {kField + 60, kField + 60}, ui::kTop, {0, -330 - kField / 2});
    ui::Panel(field, "Sheet", {kField + 40, kField + 40}, ToColor(kPaperColor), ui::kCenter, {}, 16);
    auto* editor = field->AddComponent<PictureEditor>();
    editor->side = kField;
    editor->grid = ui::Rect(field, "Grid", {kField, kField});
    editor->lines = ui::Rect(field, "Lines", {kField, kField});

    IconButton(canvas, "EditorBackButton", "sprites/icon_back", ui::kTopLeft, {kTopButtonInset, -kTopButtonInset},
               Bound(editor, &PictureEditor::Back));
    TextLabel* title = TableText(canvas, "Title", kTable, "title", 56, {440, 90}, ui::kTop, {0, -kTopButtonInset}, kTextColor);
    title->bold = true;
    editor->nameText = ui::Text(canvas, "PictureName", "", 42, {600, 60}, ui::kTop, {0, -160}, ToColor(kAccentDarkColor));
    editor->nameText->bold = true;

    // One button per difficulty's range, centred in a row: "0 … 5", "−5 … 5".
    const auto& rows = Difficulties::All();
    auto number = [](int v) { return v < 0 ? "\u2212" + std::to_string(-v) : std::to_string(v); };
    const float pitch = std::min(220.0f, 700.0f / static_cast<float>(rows.size()));
    for (const DifficultyRow& row : rows) {
        const Level range = row.level;
        const float x = (static_cast<float>(LevelIndex(range)) - static_cast<float>(rows.size() - 1) / 2) * pitch;
        ui::MakeButton(canvas, row.EditorRangeName(), {pitch - 20, 80}, ui::kTop, {x, -240}, "",
                       Bound(editor, [range](PictureEditor& e) { e.SetRange(range); }),
                       number(row.lowest) + " \u2026 " + number(row.highest), 36, kPaleButton, kTextColor);
    }

    for (int c = 0; c < kColorCount; ++c) {
        const ColorIndex colour = static_cast<ColorIndex>(c);
        Button* b = ui::MakeButton(canvas, "EditorColour_" + std::to_string(c), {88, 88}, ui::kTop,
                                   {(c - 3) * 100.0f, -330 - kField - 95}, std::string(kSwatches[c]) + "_outline",
                                   Bound(editor, [colour](PictureEditor& e) { e.SelectColour(colour); }));
        editor->colourImages.push_back(b->GetNode()->GetComponent<Image>());
        editor->colourSprites.push_back(kSwatches[c]);
    }

    const Color dark = kTextColor;
    const float row = -330 - kField - 215;
    Button* lift = WideButton(canvas, "EditorLiftButton", {230, 100}, ui::kTop, {-245, row}, kPaleButton, "",
                              Bound(editor, &PictureEditor::Lift), 30, dark);
    Button* undo = WideButton(canvas, "EditorUndoButton", {230, 100}, ui::kTop, {0, row}, kPaleButton, "sprites/icon_again",
                              Bound(editor, &PictureEditor::Undo), 30, dark);
    Button* save = WideButton(canvas, "EditorSaveButton", {230, 100}, ui::kTop, {245, row}, ToColor(kAccentColor), "",
                              Bound(editor, &PictureEditor::Save), 34, Color::White());
    for (auto [b, key] : {std::pair{lift, "lift"}, std::pair{undo, "undo"}, std::pair{save, "save"}}) {
        TextLabel* caption = WideCaption(b);
        caption->wrap = true;
        auto* l = caption->GetNode()->AddComponent<LocalizedLabel>();
        l->table = kTable;
        l->key = key;
    }
    editor->statusText = ui::Text(canvas, "EditorStatus", "", 30, {680, 80}, ui::kTop, {0, row - 100}, ToColor(kAxisColor));
    editor->statusText->wrap = true;
}
