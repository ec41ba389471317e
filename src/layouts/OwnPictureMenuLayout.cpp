/*
 * Builds the card for one of the player's own pictures, its delete question and the notice for
 * kept files, then connects them to the level selection. OwnPictureMenu and KeepButtons share one
 * holder node: the first knows the current picture, the second prints or saves it. A corner button
 * leads through LevelsChange to Open with a file and title. Deleting goes by way of the question
 * card, and afterwards LevelsChange refreshes its list.
 */
#include "layouts/OwnPictureMenuLayout.h"

#include "editor/OwnPictureMenu.h"
#include "layouts/KeepLayout.h"
#include "layouts/MenuScreenParts.h"
#include "menus/LevelsChange.h"
#include "menus/ScrollDragRelay.h"
#include "widgets/LocalizedLabel.h"
#include "worksheets/KeepButtons.h"

using namespace menu_parts;

namespace own_menu_layout {
namespace {
constexpr const char* kTable = "Own pictures";
constexpr Vector2 kMenuCard{620, 600};
constexpr Vector2 kQuestionCard{640, 500};
constexpr Vector2 kAnswer{270, 112};
constexpr float kCornerButton = 54;

// A white disc with three dots: "more about this picture".
Node* CornerButtonTemplate(Node* templates) {
    // The centre lies 29 units in from the left and top, which leaves 2 units between the disc and
    // the edges. No click handler is set on the template itself.
    Button* b = ui::MakeButton(templates, "OwnPictureMenuButton", {kCornerButton, kCornerButton}, ui::kTopLeft,
                               {kCornerButton / 2 + 2, -kCornerButton / 2 - 2}, "", nullptr, "", 20, kPaleButton);
    b->GetNode()->GetComponent<Image>()->cornerRadius = kCornerButton / 2;
    b->GetNode()->AddComponent<ScrollDragRelay>();  // a drag from it still scrolls the page
    for (int i = -1; i <= 1; ++i)
        ui::Panel(b->GetNode(), "Dot" + std::to_string(i + 1), {9, 9}, kAccentDark, ui::kCenter, {i * 13.0f, 0}, 4.5f);
    return b->GetNode();
}
}  // namespace

// `levels` is used without a null check, so it must exist before this call. The cards are built
// before the callbacks at the end, which connect them to it.
void Build(Node* canvas, Node* templates, LevelsChange* levels) {
    Node* holder = canvas->AddChild("OwnPictureMenuHolder");
    auto* own = holder->AddComponent<OwnPictureMenu>();
    auto* keep = holder->AddComponent<KeepButtons>();
    // Asks for the file when it is needed instead of storing it now, because no picture has been
    // chosen yet and the choice changes each time the card is opened.
    keep->ownFile = [own] { return own->File(); };
    own->keep = keep;

    Node* card = nullptr;
    Node* menu = keep_layout::Modal(canvas, "OwnPictureMenu", kMenuCard, &card);
    own->nameText = ui::Text(card, "Title", "", 52, {kMenuCard.x - 140, 76}, ui::kTop, {0, -34 - 38}, kAccentDark);
    own->nameText->bold = true;
    // Adds one row to the card. `y` is the row's centre, written as its top edge less half of the
    // height of 112; the tops at 150, 280 and 410 leave 18 units between rows. The caption gets
    // its text through a table and key.
    auto add = [&](const char* node, const char* icon, const char* table, const char* key, float y, Color fill,
                   Color text, std::function<void()> onClick) {
        Button* b = WideButton(card, node, {520, 112}, ui::kTop, {0, y}, fill, icon, std::move(onClick), 38, text);
        auto* l = WideCaption(b)->GetNode()->AddComponent<LocalizedLabel>();
        l->table = table;
        l->key = key;
    };
    add("PrintButton", "sprites/icon_print", "Worksheet", "print", -150 - 56, kPaleButton, kTextColor,
        Bound(keep, &KeepButtons::Print));
    add("SavePictureButton", "sprites/icon_save_picture", "Worksheet", "savePicture", -280 - 56, kPaleButton, kTextColor,
        Bound(keep, &KeepButtons::SavePicture));
    // Opens the question through AskDelete; the deletion itself is bound only to the Yes button
    // below.
    add("DeletePictureButton", "sprites/icon_remove_last", kTable, "delete", -410 - 56, {255, 236, 234, 255},
        ToColor(kDrawingPalette[0]), Bound(own, &OwnPictureMenu::AskDelete));
    IconButton(card, "OwnPictureMenuCloseButton", "sprites/icon_close", ui::kTopRight, {-16 - 40, -16 - 40},
               Bound(own, &OwnPictureMenu::Close), 80);
    own->menu = menu;

    Node* qcard = nullptr;
    Node* question = keep_layout::Modal(canvas, "OwnDeleteQuestion", kQuestionCard, &qcard);
    // Left empty here, unlike the localized text beneath it, and handed to OwnPictureMenu.
    // Wrapping gives a long question room on a second line.
    own->questionText = ui::Text(qcard, "Title", "", 48, {kQuestionCard.x - 70, 120}, ui::kTop, {0, -40 - 60}, kTextColor);
    own->questionText->bold = true;
    own->questionText->wrap = true;
    TextLabel* text = TableText(qcard, "Text", kTable, "deleteText", 34, {kQuestionCard.x - 90, 120}, ui::kTop,
                                {0, -170 - 60}, ToColor(kAxisColor));
    text->wrap = true;
    // Half a button plus 14 gives 149, so the two answers stand 28 units apart around the card's
    // centre and end 36 units from its sides.
    const float x = kAnswer.x / 2 + 14;
    Button* yes = ui::MakeButton(qcard, "DeleteConfirmYesButton", kAnswer, ui::kBottom, {-x, 48 + kAnswer.y / 2}, "",
                                 Bound(own, &OwnPictureMenu::Delete), "", 40, {255, 236, 234, 255});
    yes->GetNode()->GetComponent<Image>()->cornerRadius = 40;
    TableText(yes->GetNode(), "Caption", kTable, "deleteYes", 40, {kAnswer.x - 30, 96}, ui::kCenter, {},
              ToColor(kDrawingPalette[0]))->bold = true;
    Button* no = ui::MakeButton(qcard, "DeleteConfirmNoButton", kAnswer, ui::kBottom, {x, 48 + kAnswer.y / 2}, "",
                                Bound(own, &OwnPictureMenu::KeepPicture), "", 40, kAccent);
    no->GetNode()->GetComponent<Image>()->cornerRadius = 40;
    TableText(no->GetNode(), "Caption", kTable, "deleteNo", 40, {kAnswer.x - 30, 96}, ui::kCenter, {}, Color::White())->bold =
        true;
    own->question = question;

    // Where a printed or saved file went, in place of the card.
    keep_layout::BuildNotice(canvas, keep);
    // Needs the finished card, so it is set after the modal has been built.
    keep->hideWhileNotice = menu;

    levels->ownMenuButtonTemplate = CornerButtonTemplate(templates);
    // Holds a Handle instead of a plain pointer, since the callback is stored in another
    // component; if the menu no longer exists, Get gives null and the click does nothing.
    levels->onOwnMenu = [own = Handle<OwnPictureMenu>(own)](const std::string& file, const std::string& title) {
        if (OwnPictureMenu* o = own.Get()) o->Open(file, title);
    };
    // Refreshes the page after a deletion, so that the removed picture does not stay listed there.
    own->onDeleted = Bound(levels, &LevelsChange::RefreshOwnPictures);
}
}  // namespace own_menu_layout
