/*
 * Builds the keep buttons, the picture menu and the notice, and connects them to a KeepButtons
 * component. That component learns what to print or save through callbacks (which, ownFile,
 * posterNumbers) that read the choice when called, not when the scene is built. On the
 * congratulation card they read StateManager; in the collection they read two shared values that a
 * tap on a picture card fills in before the menu opens.
 */
#include "layouts/KeepLayout.h"

#include "drawing/Palette.h"
#include "layouts/MenuScreenParts.h"
#include "layouts/UiBuilder.h"
#include "menus/CollectionAction.h"
#include "menus/ScrollDragRelay.h"
#include "model/StateManager.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/TextLabel.h"
#include "widgets/LocalizedLabel.h"
#include "worksheets/KeepButtons.h"
#include "worksheets/PictureKeeper.h"

namespace keep_layout {
namespace {
using ui::ToColor;
constexpr const char* kTable = "Worksheet";
const Color kPale{0xE8, 0xF1, 0xFD, 255};

// Labels here are created with empty text and get their table and key through this helper, which
// returns the same label so calls can be nested.
TextLabel* Localized(TextLabel* label, const char* table, const char* key) {
    auto* l = label->GetNode()->AddComponent<LocalizedLabel>();
    l->table = table;
    l->key = key;
    return label;
}

}  // namespace

// A full-screen shade that takes every tap, with a white card in the middle.
Node* Modal(Node* canvas, const std::string& name, Vector2 card, Node** cardOut) {
    Image* shade = ui::Panel(canvas, name, canvas->Size(), ToColor(kDimColor, 150));
    shade->raycastTarget = true;
    Node* root = shade->GetNode();
    // The rim is 8 units larger than the card in both directions, so 4 units show on each side;
    // its corner radius is 4 larger as well (40 against 36), which keeps the border even round the
    // corners.
    ui::Panel(root, "Rim", {card.x + 8, card.y + 8}, {214, 228, 245, 255}, ui::kCenter, {}, 40);
    *cardOut = ui::Panel(root, "Card", card, Color::White(), ui::kCenter, {}, 36)->GetNode();
    root->SetActive(false);
    return root;
}

// The notice: a title, where the file went, and a button that closes it.
void BuildNotice(Node* canvas, KeepButtons* keep) {
    Node* card = nullptr;
    Node* notice = Modal(canvas, "KeepNotice", {660, 520}, &card);
    // Offsets are written as gap plus half the height. The title covers 30 to 100 units below the
    // card's top and the text 120 to 370; the button's top edge is 144 above the bottom of the 520
    // card, or 376 from the top, so a taller text box would run into it.
    TextLabel* title = ui::Text(card, "Title", "", 52, {600, 70}, ui::kTop, {0, -30 - 35}, ToColor(kAccentDarkColor));
    title->bold = true;
    Localized(title, kTable, "savedTitle");
    TextLabel* text = ui::Text(card, "Text", "", 30, {600, 250}, ui::kTop, {0, -120 - 125}, ToColor(kTextDarkColor));
    text->wrap = true;
    Button* ok = menu_parts::WideButton(card, "KeepNoticeCloseButton", {320, 104}, ui::kBottom, {0, 40 + 52},
                                        ToColor(kAccentColor), "", nullptr, 40, Color::White());
    ok->Bind(keep, &KeepButtons::CloseNotice);
    // This caption's key lives in the field scene's table, not in kTable like the title's.
    Localized(menu_parts::WideCaption(ok), "Field scene", "popupOk");
    keep->notice = notice;
    keep->noticeText = text;
}

namespace {
// A square button with an icon and a caption under it.
Button* IconCaptionButton(Node* parent, const std::string& name, Vector2 size, Vector2 anchor, Vector2 pos,
                          const std::string& icon, const char* key, KeepButtons* keep, void (KeepButtons::*action)()) {
    Button* b = ui::MakeButton(parent, name, size, anchor, pos, "", nullptr, "", 24, kPale);
    b->Bind(keep, action);
    ui::Sprite(b->GetNode(), "Icon", icon, {56, 56}, ui::kTop, {0, -8 - 28});
    TextLabel* caption = ui::Text(b->GetNode(), "Caption", "", 20, {size.x - 8, 48}, ui::kBottom, {0, 6 + 24},
                                  ToColor(kAccentDarkColor));
    caption->wrap = true;
    caption->bold = true;
    Localized(caption, kTable, key);
    return b;
}
}  // namespace

// Finds the card by its node name; with no panel or no such child nothing is added, so renaming
// that node would silently drop the buttons.
void AddToCongratulation(Node* canvas, Node* congratulation) {
    Node* card = congratulation ? congratulation->FindChild("CongratulationCard") : nullptr;
    if (!card) return;
    auto* keep = card->AddComponent<KeepButtons>();
    // Read at the time of the call, because the level and its drawing change while the scene stays
    // built.
    keep->which = [] {
        StateManager* s = StateManager::GetInstance();
        return std::pair<Level, int>{s->level, static_cast<int>(s->levelDrawing[s->level])};
    };
    keep->ownFile = [] { return StateManager::GetInstance()->ownPicture; };
    const Vector2 size{112, 116};
    // 22 units in from the card's corner: with a 112 by 116 button the centre lies at (78, -80)
    // from the top left, and the save button mirrors it on the right.
    IconCaptionButton(card, "PrintButton", size, ui::kTopLeft, {22 + size.x / 2, -22 - size.y / 2},
                      "sprites/icon_print", "print", keep, &KeepButtons::Print);
    IconCaptionButton(card, "SavePictureButton", size, ui::kTopRight, {-22 - size.x / 2, -22 - size.y / 2},
                      "sprites/icon_save_picture", "savePicture", keep, &KeepButtons::SavePicture);
    BuildNotice(canvas, keep);
}

void AddToCollection(Node* canvas, CollectionAction* collection, Node* cardTemplate) {
    Node* holder = canvas->AddChild("PictureKeep");
    auto* keep = holder->AddComponent<KeepButtons>();
    // Shared by the callbacks below, which outlive this function: a card tap writes it, and which
    // and posterNumbers read it. Easy, 1 is only the value before the first tap.
    auto chosen = std::make_shared<std::pair<Level, int>>(Level::Easy, 1);
    keep->which = [chosen] { return *chosen; };
    keep->posterNumbers = [chosen] {
        const auto& list = StateManager::GetInstance()->collectionsModif[LevelIndex(chosen->first)].collections;
        // Hands over a copy of the numbers collected in the chosen picture's difficulty, so later
        // changes to the collection do not reach the caller's list.
        return std::vector<int>(list.begin(), list.end());
    };

    Node* card = nullptr;
    Node* menu = Modal(canvas, "PictureMenu", {620, 580}, &card);
    TextLabel* name = ui::Text(card, "Title", "", 54, {560, 76}, ui::kTop, {0, -34 - 38}, ToColor(kAccentDarkColor));
    name->bold = true;
    const Color dark = ToColor(kTextDarkColor);
    auto add = [&](Node* parent, const char* node, const char* icon, const char* key, float y, void (KeepButtons::*action)()) {
        Button* b = menu_parts::WideButton(parent, node, {520, 112}, ui::kTop, {0, y}, kPale, icon, nullptr, 38, dark);
        b->Bind(keep, action);
        Localized(menu_parts::WideCaption(b), kTable, key);
    };
    // The rows are 112 high and 130 apart, leaving gaps of 18: they cover 150 to 262, 280 to 392
    // and 410 to 522 units from the top of the 580 card.
    add(card, "PrintButton", "sprites/icon_print", "print", -150 - 56, &KeepButtons::Print);
    add(card, "SavePictureButton", "sprites/icon_save_picture", "savePicture", -280 - 56, &KeepButtons::SavePicture);
    // On a holder of its own, so its shade goes with it where there is no poster.
    Node* poster = ui::Fill(card, "Poster");
    add(poster, "SavePosterButton", "sprites/icon_poster", "savePoster", -410 - 56, &KeepButtons::SavePoster);
    // A picture of one's own: its file (empty for a shipped level).
    auto chosenOwn = std::make_shared<std::string>();
    // This string decides which kind of picture is meant, so both tap handlers below must set or
    // clear it.
    keep->ownFile = [chosenOwn] { return *chosenOwn; };
    Button* close = menu_parts::IconButton(card, "PictureMenuCloseButton", "sprites/icon_close", ui::kTopRight,
                                           {-16 - 40, -16 - 40}, nullptr, 80);
    // The menu is captured as a handle and checked on use, as the callback does not own the node.
    close->Bind(keep, [menu = NodeHandle(menu)](KeepButtons& k) {
        k.CloseNotice();
        if (Node* m = menu.Get()) m->SetActive(false);
    });
    keep->hideWhileNotice = menu;
    // Built after the menu, so that the notice lies over it.
    BuildNotice(canvas, keep);

    // Every card is copied from the template, so each finds out which picture it shows when
    // the collection draws it.
    cardTemplate->AddComponent<Button>()->pressAnimation = false;
    cardTemplate->AddComponent<ScrollDragRelay>();
    // Runs for a block when the collection draws it. The level and number are captured by value,
    // so the tap opens the picture that block was drawn with.
    collection->onPictureDrawn = [chosen, chosenOwn, menu = NodeHandle(menu), name = Handle<TextLabel>(name),
                                  poster = NodeHandle(poster)](Node* block, Level level, int number) {
        if (auto* b = block->GetComponent<Button>())
            b->Bind(menu.Get(), [chosen, chosenOwn, name, poster, level, number](Node& m) {
                *chosen = {level, number};
                // Without this, a shipped picture tapped after an own one would still be taken for
                // the own file.
                chosenOwn->clear();
                if (TextLabel* n = name.Get()) n->SetText(PictureKeeper::Name(level, number));
                // An own picture tapped earlier may have hidden the poster row.
                if (Node* p = poster.Get()) p->SetActive(true);
                m.SetActive(true);
            });
    };
    // Own pictures have no poster: each is a difficulty's worth of its own.
    collection->onOwnPictureDrawn = [chosenOwn, menu = NodeHandle(menu), name = Handle<TextLabel>(name),
                                     poster = NodeHandle(poster)](Node* block, const OwnPicture& picture) {
        // The file and title are copied, so the tap does not depend on the picture reference still
        // being valid. The level and number in chosen keep their earlier values; the poster row,
        // which relies on them, is hidden instead.
        if (auto* b = block->GetComponent<Button>())
            b->Bind(menu.Get(), [chosenOwn, name, poster, file = picture.file, title = picture.title](Node& m) {
                *chosenOwn = file;
                if (TextLabel* n = name.Get()) n->SetText(title);
                if (Node* p = poster.Get()) p->SetActive(false);
                m.SetActive(true);
            });
    };
}
}  // namespace keep_layout
