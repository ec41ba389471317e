/*
 * Builds the picture editor's screen around one PictureEditor component: the squared field, the
 * name box, the range buttons, the colour swatches, the action buttons and the status line. Taps
 * and typing go into the editor's methods, and the editor reaches back through the nodes, texts
 * and the showRange callback stored in it here. The field is built first because nearly every
 * later control binds to its editor. At the end EditorRelayout receives the movable rows and
 * places them, and the leave question is added over everything.
 */
#include "layouts/EditorLayout.h"

#include <algorithm>
#include <string>

#include "drawing/Palette.h"
#include "editor/PictureEditor.h"
#include "layouts/EditorLeaveLayout.h"
#include "layouts/EditorRelayout.h"
#include "layouts/MenuScreenParts.h"
#include "menus/BackKey.h"
#include "layouts/UiBuilder.h"
#include "model/Difficulties.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/TextField.h"
#include "platform/TextLabel.h"
#include "platform/World.h"
#include "widgets/LocalizedLabel.h"

using namespace menu_parts;

namespace {
constexpr const char* kTable = "Editor";
constexpr float kField = 600;
constexpr float kNameY = 150, kRangesY = 228;  // centres, from the canvas top
constexpr size_t kNameMaxChars = 30;  // what fits the name box, the level blocks and a file name
// Indexed by ColorIndex, so the order must match that enum. The swatch loop adds "_outline" to
// these names for the look a button starts with.
const char* const kSwatches[kColorCount] = {"sprites/swatch_red",  "sprites/swatch_orange", "sprites/swatch_yellow",
                                            "sprites/swatch_green", "sprites/swatch_cyan", "sprites/swatch_blue",
                                            "sprites/swatch_violet"};
}  // namespace

void BuildPictureEditor(World& world, Node* root) {
    AddSoundPlayer(root);
    Node* canvas = MakeScreenCanvas(root, "EditorCanvas", 0);
    BuildPaper(canvas);

    const EditorRelayout::Metrics m = EditorRelayout::For(CanvasHeight(world));
    // The grid inside is 600 high and centred, so its top edge lands exactly at fieldTop, while
    // this rectangle reaches 30 further on every side.
    Node* field = ui::Rect(canvas, "EditorField", {kField + 60, kField + 60}, ui::kTop, {0, -m.fieldTop - kField / 2});
    ui::Panel(field, "Sheet", {kField + 40, kField + 40}, ToColor(kPaperColor), ui::kCenter, {}, 16);
    auto* editor = field->AddComponent<PictureEditor>();
    editor->side = kField;
    // Grid and lines have the same size and centre, so a position means the same point in both.
    // The lines are added second and lie over the rulings.
    editor->grid = ui::Rect(field, "Grid", {kField, kField});
    editor->lines = ui::Rect(field, "Lines", {kField, kField});

    IconButton(canvas, "EditorBackButton", "sprites/icon_back", ui::kTopLeft, {kTopButtonInset, -kTopButtonInset},
               Bound(editor, &PictureEditor::Back));
    TextLabel* title = TableText(canvas, "Title", kTable, "title", 56, {440, 84}, ui::kTop, {0, -kTopButtonInset + 6}, kTextColor);
    title->bold = true;
    // The name, typed on the keyboard: a white box with a blue rim that says "type here".
    const Vector2 nameBox{480, 70};
    // Eight units larger than the box, so 4 show on each side; its corner radius of 22 is the
    // box's 18 plus those 4, which keeps the rim evenly wide round the corners.
    ui::Panel(canvas, "NameRim", {nameBox.x + 8, nameBox.y + 8}, kAccent, ui::kTop, {0, -kNameY}, 22);
    Button* nameButton = ui::MakeButton(canvas, "EditorNameField", nameBox, ui::kTop, {0, -kNameY}, "", nullptr, "", 40,
                                        Color::White());
    nameButton->pressAnimation = false;
    nameButton->GetNode()->GetComponent<Image>()->cornerRadius = 18;
    editor->nameText = ui::Text(nameButton->GetNode(), "PictureName", "", 40, {nameBox.x - 40, nameBox.y - 10}, ui::kCenter, {},
                                ToColor(kAccentDarkColor));
    editor->nameText->bold = true;
    // A tap on the box calls EditName; what is typed then arrives through NameTyped, and the end
    // of typing through NameDone. The field and the editor share one label.
    auto* nameField = nameButton->GetNode()->AddComponent<TextField>();
    nameField->label = editor->nameText;
    nameField->maxChars = kNameMaxChars;
    nameField->onChanged = [editor](const std::string& text) { editor->NameTyped(text); };
    nameField->onDone = [editor] { editor->NameDone(); };
    nameButton->Bind(editor, &PictureEditor::EditName);
    editor->nameField = nameField;

    // One button per difficulty's range, centred in a row: "0 … 5", "−5 … 5".
    const auto& rows = Difficulties::All();
    std::vector<std::pair<Handle<Image>, Handle<TextLabel>>> rangeLooks;
    // Negative numbers get the real minus sign in place of the hyphen: -5 becomes "−5", and 5
    // stays "5".
    auto number = [](int v) { return v < 0 ? "\u2212" + std::to_string(-v) : std::to_string(v); };
    // Up to three ranges stand 220 apart, and more are squeezed into 700 units: four give 175,
    // with buttons 155 wide. The row is centred by level index, so three ranges lie at -220, 0 and
    // 220.
    const float pitch = std::min(220.0f, 700.0f / static_cast<float>(rows.size()));
    for (const DifficultyRow& row : rows) {
        const Level range = row.level;
        const float x = (static_cast<float>(LevelIndex(range)) - static_cast<float>(rows.size() - 1) / 2) * pitch;
        Button* b = ui::MakeButton(canvas, row.EditorRangeName(), {pitch - 20, 72}, ui::kTop, {x, -kRangesY}, "",
                                   Bound(editor, [range](PictureEditor& e) { e.ChooseRange(range); }),
                                   number(row.lowest) + " \u2026 " + number(row.highest), 36, kPaleButton, kTextColor);
        rangeLooks.push_back({Handle<Image>(b->GetNode()->GetComponent<Image>()), Handle<TextLabel>(ui::CaptionOf(b->GetNode()))});
    }
    // The chosen range stands out as the Save button does: blue with white numbers.
    editor->showRange = [rangeLooks](Level chosen) {
        for (size_t i = 0; i < rangeLooks.size(); ++i) {
            const bool on = static_cast<int>(i) == LevelIndex(chosen);
            if (Image* im = rangeLooks[i].first.Get()) im->SetColor(on ? ToColor(kAccentColor) : kPaleButton);
            if (TextLabel* t = rangeLooks[i].second.Get()) t->SetColor(on ? Color::White() : kTextColor);
        }
    };

    // The rows under the field, each on a holder of its own so a relayout moves it whole.
    Node* colours = ui::Rect(canvas, "EditorColours", {768, 100}, ui::kTop, {0, -m.coloursY});
    for (int c = 0; c < kColorCount; ++c) {
        const ColorIndex colour = static_cast<ColorIndex>(c);
        // Index 3 is the middle of the seven swatches, so they run from -300 to 300 with 12 units
        // between neighbours.
        Button* b = ui::MakeButton(colours, "EditorColour_" + std::to_string(c), {88, 88}, ui::kCenter,
                                   {(c - 3) * 100.0f, 0}, std::string(kSwatches[c]) + "_outline",
                                   Bound(editor, [colour](PictureEditor& e) { e.SelectColour(colour); }));
        // These two lists run in parallel, with the colour's index as the position in both; add to
        // them together.
        editor->colourImages.push_back(b->GetNode()->GetComponent<Image>());
        editor->colourSprites.push_back(kSwatches[c]);
    }

    const Color dark = kTextColor;
    Node* row = ui::Rect(canvas, "EditorActions", {768, 110}, ui::kTop, {0, -m.buttonsY});
    // Buttons 230 wide at a pitch of 245 leave 15 between them, and the row takes 720 of the 768
    // units.
    Button* lift = WideButton(row, "EditorLiftButton", {230, 100}, ui::kCenter, {-245, 0}, kPaleButton, "",
                              Bound(editor, &PictureEditor::Lift), 30, dark);
    Button* undo = WideButton(row, "EditorUndoButton", {230, 100}, ui::kCenter, {0, 0}, kPaleButton, "",
                              Bound(editor, &PictureEditor::Undo), 30, dark);
    Button* save = WideButton(row, "EditorSaveButton", {230, 100}, ui::kCenter, {245, 0}, ToColor(kAccentColor), "",
                              Bound(editor, &PictureEditor::Save), 34, Color::White());
    // The captions were created empty; their words come from the table by key. They wrap, since a
    // translation may be longer than the button is wide.
    for (auto [b, key] : {std::pair{lift, "lift"}, std::pair{undo, "undo"}, std::pair{save, "save"}}) {
        TextLabel* caption = WideCaption(b);
        caption->wrap = true;
        auto* l = caption->GetNode()->AddComponent<LocalizedLabel>();
        l->table = kTable;
        l->key = key;
    }
    editor->statusText = ui::Text(canvas, "EditorStatus", "", 30, {680, m.statusHeight}, ui::kTop, {0, -m.statusY},
                                  ToColor(kAxisColor));
    editor->statusText->wrap = true;

    auto* relayout = canvas->AddComponent<EditorRelayout>();
    relayout->field = field;
    relayout->editor = editor;
    relayout->colours = colours;
    relayout->actions = row;
    relayout->status = editor->statusText->GetNode();
    relayout->laidOutFor = world.ScreenSize();
    // Runs only after all its fields are set, since it moves the rows through them.
    relayout->Relayout();

    BuildEditorLeaveQuestion(canvas, editor);
    // The back key: the name's keyboard first, then the question, then the screen's back.
    field->AddComponent<BackKey>()->screenBack = Bound(editor, &PictureEditor::Back);
}
