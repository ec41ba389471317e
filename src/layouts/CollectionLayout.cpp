/*
 * Builds the node tree of the collection screen and hands its parts to CollectionAction, which
 * works with them from then on: the texts, the grid's content node, the empty hint, the remove
 * button's holder and the card template. The arrows change the difficulty through
 * CollectionAction, while the remove button goes to RemoveLastDialog, which asks first. The order
 * of the calls matters: the scroll area must exist before the arrows are bound, and the question
 * is built last so that it covers the rest.
 */
#include "layouts/CollectionLayout.h"

#include "content/CompositionsLoader.h"
#include "layouts/BannerLayout.h"
#include "layouts/KeepLayout.h"
#include "layouts/MenuScreenParts.h"
#include "layouts/SettingsPanelLayout.h"
#include "localization/LocalizationTablesName.h"
#include "menus/CollectionAction.h"
#include "menus/GridLayout.h"
#include "menus/MenuSettings.h"
#include "menus/RemoveLastDialog.h"
#include "menus/ScrollArea.h"
#include "platform/World.h"
#include "widgets/LocalizedLabel.h"

using namespace menu_parts;

namespace {
constexpr float kControlsHeight = 270;
// Used twice and must stay in step: the grid keeps this much free above the promotion strip, and
// the remove button is placed inside that space.
constexpr float kBottomBar = 160;
constexpr float kCard = 330;
constexpr Vector2 kConfirmCard{640, 820};
constexpr float kConfirmPicture = 300;

// Asks before the newest picture leaves the collection: dimmed screen, a card with the
// question, the picture drawn small, and the two answers ("Keep" the big, friendly one).
RemoveLastDialog* BuildRemoveConfirm(Node* canvas, CollectionAction* collection) {
    const char* table = LocalizationTablesName::MENU_SETTINGS;
    // The question's component stays awake on a holder while the question itself is hidden.
    Node* holder = canvas->AddChild("RemoveQuestion");
    auto* confirm = holder->AddComponent<RemoveLastDialog>();
    Node* dialog = ui::Rect(holder, "RemoveConfirm", canvas->Size());
    // Far larger than the 768-wide canvas, so the shade reaches past every edge. It blocks the
    // pointer, as the card does, so a tap beside the two answers does not reach the screen
    // beneath.
    Node* dim = ui::Panel(dialog, "Dimmed", {1000, 3000}, ToColor(kDimColor, 170))->GetNode();
    dim->SetBlocksPointer(true);
    auto* frame = ui::Sprite(dialog, "Frame", "sprites/popup_frame", kConfirmCard);
    frame->preserveAspect = false;
    Node* card = frame->GetNode();
    card->SetBlocksPointer(true);
    // Offsets down the card are the element's top edge plus half its height. The title takes 75 to
    // 155, the picture 190 to 490 and the text 510 to 610; the buttons, measured from the bottom,
    // begin at 820 - 176 = 644. Making one element taller means moving those below it.
    TextLabel* title = TableText(card, "Title", table, "removeConfirmTitle", 52, {kConfirmCard.x - 80, 80}, ui::kTop,
                                 {0, -75 - 40});
    title->bold = true;
    auto* block = ui::Sprite(card, "Picture", "sprites/popup_frame", {kConfirmPicture, kConfirmPicture}, ui::kTop,
                             {0, -190 - kConfirmPicture / 2});
    block->preserveAspect = false;
    TextLabel* text = TableText(card, "Text", table, "removeConfirmText", 34, {kConfirmCard.x - 90, 100}, ui::kTop,
                                {0, -510 - 50}, ToColor(kAxisColor));
    text->wrap = true;
    const Vector2 button{270, 112};
    // The centres lie 135 + 14 = 149 either side of the middle, which leaves 28 between the two
    // answers and 36 to each edge of the 640-wide card.
    Button* keep = ui::MakeButton(card, "RemoveConfirmNoButton", button, ui::kBottom, {button.x / 2 + 14, 64 + button.y / 2},
                                  "", nullptr, "", 44, kAccent);
    keep->Bind(confirm, &RemoveLastDialog::Keep);
    keep->GetNode()->GetComponent<Image>()->cornerRadius = 40;
    TableText(keep->GetNode(), "Caption", table, "removeConfirmNo", 44, {button.x - 30, 96}, ui::kCenter, {},
              Color::White())->bold = true;
    Button* yes = ui::MakeButton(card, "RemoveConfirmYesButton", button, ui::kBottom, {-button.x / 2 - 14, 64 + button.y / 2},
                                 "", nullptr, "", 40, {255, 236, 234, 255});
    yes->Bind(confirm, &RemoveLastDialog::Remove);
    yes->GetNode()->GetComponent<Image>()->cornerRadius = 40;
    TableText(yes->GetNode(), "Caption", table, "removeConfirmYes", 40, {button.x - 30, 96}, ui::kCenter, {},
              {200, 40, 40, 255});
    dialog->SetActive(false);
    // The dialog component knows its parts only through these three fields, so they are set before
    // the caller can bind anything to it.
    confirm->collection = collection;
    confirm->dialog = dialog;
    confirm->picture = block->GetNode();
    return confirm;
}

}  // namespace

void BuildCollection(World& world, Node* root) {
    const float height = CanvasHeight(world);
    Node* controller = root->AddChild("Collection");
    auto* loader = controller->AddComponent<CompositionsLoader>();
    auto* collection = controller->AddComponent<CollectionAction>();
    collection->compositionsLoader = loader;
    BackScreen screen = BuildBackScreen(root, controller, kControlsHeight);
    Node* canvas = screen.canvas;
    Node* controls = screen.controls;
    collection->titleText = ui::Text(controls, "Title", "", 56, {400, 90}, ui::kTop, {0, -kTopButtonInset}, kTextColor);
    collection->titleText->bold = true;
    // The arrows cover 241 to 351 from the middle and the level text reaches 220, so 21 units stay
    // free on each side. Their handlers are bound further down, because they also need the scroll
    // area.
    Button* prev = ui::MakeButton(controls, "CollectionPrevArrow", {110, 110}, ui::kTop, {-296, -196}, "sprites/arrow_left", nullptr);
    Button* next = ui::MakeButton(controls, "CollectionNextArrow", {110, 110}, ui::kTop, {296, -196}, "sprites/arrow_right", nullptr);
    collection->levelText = ui::Text(controls, "LevelTitle", "", 68, {440, 100}, ui::kTop, {0, -196}, ToColor(kAccentDarkColor));
    collection->levelText->bold = true;

    // The pictures, then the remove button, then the promotion strip at the very bottom.
    ScrollingGrid pictures = BuildScrollingGrid(canvas, "Pictures", height, kControlsHeight, kBottomBar + kBannerStripHeight);
    ScrollArea* scroll = pictures.scroll;
    Node* content = pictures.content;
    // Two cards and the gap take 330 + 36 + 330 = 696 of the 768 units across, so a third column
    // would need smaller cards.
    pictures.grid->columns = 2;
    pictures.grid->cellSize = {kCard, kCard};
    pictures.grid->spacing = {36, 36};
    pictures.grid->paddingTop = 16;
    pictures.grid->paddingBottom = 30;
    scroll->onValueChanged = Bound(collection, &CollectionAction::OnScroll);
    // Another difficulty starts at its first picture.
    prev->Bind(collection, [scroll = Handle<ScrollArea>(scroll)](CollectionAction& c) {
        // The offset returns to zero before the level changes, so LevelDecrement already runs with
        // the grid at its top. The scroll area is held by handle, and if it is gone the level
        // still changes.
        if (ScrollArea* s = scroll.Get()) s->SetOffset(0);
        c.LevelDecrement();
    });
    next->Bind(collection, [scroll = Handle<ScrollArea>(scroll)](CollectionAction& c) {
        if (ScrollArea* s = scroll.Get()) s->SetOffset(0);
        c.LevelIncrement();
    });
    collection->parent = content;

    // While the shown difficulty has no pictures.
    Node* hint = ui::Rect(canvas, "EmptyHint", {640, 420}, {0.5f, 0.5f}, {0, -20});
    // The icon fills the top 170 units of the hint and the text the bottom 220, which leaves a gap
    // of 30 in the height of 420.
    ui::Sprite(hint, "Icon", "sprites/icon_collection", {170, 170}, ui::kTop, {0, -85});
    TextLabel* hintText = TableText(hint, "Text", LocalizationTablesName::MENU_SETTINGS, "collectionEmpty", 44,
                                    {620, 220}, ui::kBottom, {0, 110}, ToColor(kAxisColor));
    hintText->wrap = true;
    hint->SetActive(false);
    collection->emptyHint = hint;

    // The button and its shade are shown and hidden together, as one.
    Node* removeHolder = ui::Fill(canvas, "RemoveLast");
    // The centre is 166.4 + 80 + 4 = 250.4 above the bottom, so the button spans 194.4 to 306.4.
    // That is 28 above the strip and 20 below the grid, whose reserved space ends at 326.4. The
    // tap is bound at the very end, when the question exists.
    Button* remove = WideButton(removeHolder, "RemoveLastButton", {600, 112}, ui::kBottom,
                                {0, kBannerStripHeight + kBottomBar / 2 + 4},
                                kPaleButton, "sprites/icon_remove_last", nullptr, 40, kTextColor);
    auto* removeText = WideCaption(remove)->GetNode()->AddComponent<LocalizedLabel>();
    removeText->table = LocalizationTablesName::MENU_SETTINGS;
    removeText->key = "removeLast";
    collection->removeButton = removeHolder;

    Node* templates = canvas->AddChild("Templates");
    // Switching off the holder hides the template card and leaves the card's own active state
    // alone.
    templates->SetActive(false);
    // Its one child of its own is the picture's name along the bottom; a redraw replaces
    // everything else the card holds.
    auto* card = ui::Sprite(templates, "PictureCard", "sprites/popup_frame", {kCard, kCard});
    card->preserveAspect = false;
    // The picture spans the middle 60 % of the card and its name lies along the bottom.
    card->GetNode()->SetChildrenInsideRect(true);
    // The node is named by CollectionAction's own constant, so the two sides cannot drift apart.
    // The text spans 12 to 52 from the bottom, below the picture, whose middle 60 % of 330 starts
    // at 66.
    TextLabel* name = ui::Text(card->GetNode(), CollectionAction::kNameNode, "", 28, {kCard - 40, 40}, ui::kBottom,
                               {0, 12 + 20}, ToColor(kAccentDarkColor));
    name->bold = true;
    collection->blockTemplate = card->GetNode();
    keep_layout::AddToCollection(canvas, collection, card->GetNode());

    BuildBannerStrip(canvas);
    BuildSettingsPanel(canvas, collection);
    // Over everything, the settings button included, while it asks.
    RemoveLastDialog* confirm = BuildRemoveConfirm(canvas, collection);
    remove->Bind(confirm, &RemoveLastDialog::Ask);
}
