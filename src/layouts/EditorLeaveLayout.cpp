/*
 * Builds two modal dialogs from one shared recipe and hands their nodes to the editor, which
 * decides when to show them. Texts are looked up by key in one string table, and the answers come
 * back as calls to the editor's own methods. The two dialogs differ in their title, text and red
 * answer, while the other button and the back key share one callback.
 */
#include "layouts/EditorLeaveLayout.h"

#include "editor/PictureEditor.h"
#include "layouts/MenuScreenParts.h"
#include "platform/BackTarget.h"

#include <functional>
#include <string>

using namespace menu_parts;

namespace {
constexpr const char* kTable = "Own pictures";
constexpr Vector2 kCard{640, 560};
constexpr Vector2 kButton{270, 112};
}  // namespace

namespace {
struct Question {
    const char* name;     // the dialog's node; its answers are <name>YesButton and <name>NoButton
    const char* keys[3];  // title, text, the red answer
};

// Returns the inner dialog node, not the holder, because that is the node to switch on and off.
// The holder stays active around it and carries the back key handling.
Node* BuildQuestion(Node* canvas, const Question& q, std::function<void()> yes, std::function<void()> no) {
    Node* holder = canvas->AddChild(std::string(q.name) + "Holder");
    Node* dialog = ui::Rect(holder, std::string(q.name) + "Question", canvas->Size());
    Node* dim = ui::Panel(dialog, std::string(q.name) + "Dimmed", {1000, 3000}, ToColor(kDimColor, 170))->GetNode();
    // The dimmed panel takes the taps that miss the card, so the screen underneath gets none while
    // the question is open.
    dim->SetBlocksPointer(true);
    auto* frame = ui::Sprite(dialog, "Frame", "sprites/popup_frame", kCard);
    frame->preserveAspect = false;
    Node* card = frame->GetNode();
    card->SetBlocksPointer(true);
    TextLabel* title = TableText(card, "Title", kTable, q.keys[0], 50, {kCard.x - 80, 80}, ui::kTop, {0, -70 - 40});
    title->bold = true;
    // Offsets run from the card's top edge to the text's centre: 170 down plus half of the 170
    // height. The text so ends at 340, above the buttons, whose top is at 560 - 60 - 112 = 388.
    TextLabel* text = TableText(card, "Text", kTable, q.keys[1], 36, {kCard.x - 100, 170}, ui::kTop, {0, -170 - 85},
                                ToColor(kAxisColor));
    text->wrap = true;
    // Half a button plus 14 gives 270 / 2 + 14 = 149, so the buttons sit at -149 and 149 with a
    // gap of 28. Together they span 568 of the card's 640.
    const float x = kButton.x / 2 + 14;
    Button* go = ui::MakeButton(card, std::string(q.name) + "YesButton", kButton, ui::kBottom, {-x, 60 + kButton.y / 2}, "",
                                yes, "", 40, {255, 236, 234, 255});
    go->GetNode()->GetComponent<Image>()->cornerRadius = 40;
    TextLabel* goCaption = TableText(go->GetNode(), "Caption", kTable, q.keys[2], 40, {kButton.x - 30, 96}, ui::kCenter, {},
                                     ToColor(kDrawingPalette[0]));
    goCaption->bold = true;
    goCaption->wrap = true;
    Button* keep = ui::MakeButton(card, std::string(q.name) + "NoButton", kButton, ui::kBottom, {x, 60 + kButton.y / 2}, "",
                                  no, "", 40, kAccent);
    keep->GetNode()->GetComponent<Image>()->cornerRadius = 40;
    TextLabel* keepCaption = TableText(keep->GetNode(), "Caption", kTable, "leaveNo", 40, {kButton.x - 30, 96}, ui::kCenter,
                                       {}, Color::White());
    keepCaption->bold = true;
    keepCaption->wrap = true;
    dialog->SetActive(false);
    // The back key keeps the picture, as "Keep drawing" does.
    auto* back = holder->AddComponent<BackTarget>();
    // The dialog's own active flag is the only record of being open, so showing or hiding the node
    // is enough to keep the back key in step.
    back->isOpen = [dialog] { return dialog->ActiveSelf(); };
    back->close = no;
    return dialog;
}
}  // namespace

void BuildEditorLeaveQuestion(Node* canvas, PictureEditor* editor) {
    editor->leaveQuestion = BuildQuestion(canvas, {"EditorLeave", {"leaveTitle", "leaveText", "leaveYes"}},
                                          Bound(editor, &PictureEditor::Leave), Bound(editor, &PictureEditor::KeepDrawing));
    editor->rangeQuestion = BuildQuestion(canvas, {"EditorRange", {"rangeTitle", "rangeText", "rangeYes"}},
                                          Bound(editor, &PictureEditor::ChangeRange), Bound(editor, &PictureEditor::KeepDrawing));
}
