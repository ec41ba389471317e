#include "layouts/EditorLeaveLayout.h"

#include "editor/PictureEditor.h"
#include "layouts/MenuScreenParts.h"
#include "platform/BackTarget.h"

using namespace menu_parts;

namespace {
constexpr const char* kTable = "Own pictures";
constexpr Vector2 kCard{640, 560};
constexpr Vector2 kButton{270, 112};
}  // namespace

void BuildEditorLeaveQuestion(Node* canvas, PictureEditor* editor) {
    Node* holder = canvas->AddChild("LeaveQuestion");
    Node* dialog = ui::Rect(holder, "EditorLeaveQuestion", canvas->Size());
    Node* dim = ui::Panel(dialog, "EditorLeaveDimmed", {1000, 3000}, ToColor(kDimColor, 170))->GetNode();
    dim->SetBlocksPointer(true);
    auto* frame = ui::Sprite(dialog, "Frame", "sprites/popup_frame", kCard);
    frame->preserveAspect = false;
    Node* card = frame->GetNode();
    card->SetBlocksPointer(true);
    TextLabel* title = TableText(card, "Title", kTable, "leaveTitle", 50, {kCard.x - 80, 80}, ui::kTop, {0, -70 - 40});
    title->bold = true;
    TextLabel* text = TableText(card, "Text", kTable, "leaveText", 36, {kCard.x - 100, 170}, ui::kTop, {0, -170 - 85},
                                ToColor(kAxisColor));
    text->wrap = true;
    const float x = kButton.x / 2 + 14;
    Button* leave = ui::MakeButton(card, "EditorLeaveYesButton", kButton, ui::kBottom, {-x, 60 + kButton.y / 2}, "",
                                   [editor] { editor->Leave(); }, "", 40, {255, 236, 234, 255});
    leave->GetNode()->GetComponent<Image>()->cornerRadius = 40;
    TableText(leave->GetNode(), "Caption", kTable, "leaveYes", 40, {kButton.x - 30, 96}, ui::kCenter, {},
              ToColor(kDrawingPalette[0]))->bold = true;
    Button* keep = ui::MakeButton(card, "EditorLeaveNoButton", kButton, ui::kBottom, {x, 60 + kButton.y / 2}, "",
                                  [editor] { editor->KeepDrawing(); }, "", 40, kAccent);
    keep->GetNode()->GetComponent<Image>()->cornerRadius = 40;
    TextLabel* keepCaption = TableText(keep->GetNode(), "Caption", kTable, "leaveNo", 40, {kButton.x - 30, 96}, ui::kCenter,
                                       {}, Color::White());
    keepCaption->bold = true;
    keepCaption->wrap = true;
    dialog->SetActive(false);
    // The back key keeps the picture, as "Keep drawing" does.
    auto* back = holder->AddComponent<BackTarget>();
    back->isOpen = [dialog] { return dialog->ActiveSelf(); };
    back->close = [editor] { editor->KeepDrawing(); };
    editor->leaveQuestion = dialog;
}
