/*
 * Builds the node trees for the field's colour strip, hand hint, pulse, info popup and sound
 * player, and sets the pointers and sprite paths their components hold. Nothing here runs the
 * game: a click on a colour button goes to its ColorsAction, which holds the shared
 * ColorsButtonManager and ButtonChangeColor of the same panel. Captions go through LocalizedText,
 * so they share one string table. Popup and sound player are filled on inactive nodes, and that
 * order of calls matters.
 */
#include "layouts/FieldWidgetsLayout.h"

#include "audio/SoundPlayer.h"
#include "drawing/Palette.h"
#include "layouts/SceneTable.h"
#include "layouts/UiBuilder.h"
#include "localization/LocalizationManager.h"
#include "widgets/AnimateElements.h"
#include "widgets/ButtonChangeColor.h"
#include "widgets/ColorsAction.h"
#include "widgets/ColorsArrow.h"
#include "widgets/ColorsButtonManager.h"
#include "widgets/HandPointerAnimate.h"
#include "widgets/LocalizedLabel.h"
#include "widgets/PopupAction.h"
#include "widgets/PopupView.h"

namespace field_widgets {
namespace {

constexpr const char* kFieldTable = "Field scene";

using ui::ToColor;

// A label whose text follows the interface language.
TextLabel* LocalizedText(Node* parent, const std::string& name, const std::string& key, float fontSize, Vector2 size,
                         Vector2 anchor, Vector2 pos, Color color) {
    // Before the tables are loaded the label stays empty; it fills itself once they are.
    const std::string text =
        LocalizationManager::InitializationDone() ? LocalizationManager::GetLocalizedString(kFieldTable, key) : "";
    TextLabel* label = ui::Text(parent, name, text, fontSize, size, anchor, pos, color);
    // The label keeps its table and key, not just the finished text, so the words can be looked up
    // again later. The key has to exist in the kFieldTable table.
    auto* loc = label->GetNode()->AddComponent<LocalizedLabel>();
    loc->table = kFieldTable;
    loc->key = key;
    return label;
}

// The index is not checked: c must lie in 0..kColorCount-1, since a negative value would turn into
// a huge size_t.
std::string ColourWord(int c) { return std::string(kColorWords[static_cast<size_t>(c)]); }

}  // namespace

// Slot c holds the path for colour c, so the array can be indexed by colour directly. The word
// "red", for example, gives "sprites/swatch_red".
std::array<std::string, kColorCount> SelectedSwatchSprites() {
    std::array<std::string, kColorCount> s;
    for (int c = 0; c < kColorCount; ++c) s[static_cast<size_t>(c)] = "sprites/swatch_" + ColourWord(c);
    return s;
}

// Uses the same words and order as SelectedSwatchSprites, so one index picks both looks of a
// colour; "red" gives "sprites/swatch_red_outline" here.
std::array<std::string, kColorCount> UnselectedSwatchSprites() {
    std::array<std::string, kColorCount> s;
    for (int c = 0; c < kColorCount; ++c) s[static_cast<size_t>(c)] = "sprites/swatch_" + ColourWord(c) + "_outline";
    return s;
}

ColorPanel BuildColorPanel(Node* canvasRoot) {
    ColorPanel out;
    // The strip is 236 - 16 = 220 units high and centred 118 above the canvas bottom, which leaves
    // a margin of 8 below and above it.
    constexpr float kWidth = 752, kInnerHeight = kColorPanelHeight - 16;
    Node* root = ui::Rect(canvasRoot, "ColorPanelArea", {kWidth, kInnerHeight}, ui::kBottom,
                          {0, kColorPanelHeight / 2});
    out.root = root;
    // A soft card behind the buttons, so the strip reads as one control on the squared paper.
    ui::Panel(root, "Border", {kWidth, kInnerHeight}, ToColor(kGridLineColor), ui::kCenter, {}, 40);
    // Being 6 units smaller both ways, this card leaves a 3 unit rim of the border visible. Its
    // corner radius is smaller by the same 3 (40 to 37), so the rim keeps its width round the
    // corners.
    ui::Panel(root, "Background", {kWidth - 6, kInnerHeight - 6}, Color::White(), ui::kCenter, {}, 37);

    auto* manager = root->AddComponent<ColorsButtonManager>();
    // Both lists must be filled before the button loop below, which reads each button's first
    // sprite and its two looks from the manager.
    manager->fulles = SelectedSwatchSprites();
    manager->outlines = UnselectedSwatchSprites();
    out.manager = manager;

    // Upper row: the set-colour button, a wide pill with the colour it picks and a caption.
    constexpr float kRowGap = 8;
    constexpr Vector2 kSetSize{470, 92};
    Button* setButton = ui::MakeButton(root, "SetColorButton", kSetSize, ui::kTop,
                                       {0, -(12 + kSetSize.y / 2)}, "", nullptr, "", 40, ToColor(kAccentColor));
    Node* setNode = setButton->GetNode();
    // A radius of half the height (46 of 92) makes the ends full half circles.
    setNode->GetComponent<Image>()->cornerRadius = kSetSize.y / 2;
    Image* setSwatch = ui::Sprite(setNode, "Swatch", "sprites/preview_point", {76, 76}, ui::kLeft, {8 + 38, 0});
    // The swatch covers 8 to 84 from the left edge. The caption is 470 - 110 = 360 wide and ends
    // 14 before the right edge, so it starts at 96, 12 clear of the swatch.
    LocalizedText(setNode, "Caption", "chooseColor", 40, {kSetSize.x - 110, kSetSize.y - 12}, ui::kRight,
                  {-(kSetSize.x - 110) / 2 - 14, 0}, Color::White())
        ->bold = true;

    // An arrow by the set-colour button, for the scene to show when it wants to point at it.
    Node* arrowHolder = ui::Rect(root, "ColorsArrow", {80, 80}, ui::kTop,
                                 {-(kSetSize.x / 2 + 52), -(12 + kSetSize.y / 2)});
    // Only the sprite is switched off. Its holder stays active, because the ColorsArrow component
    // sits there.
    ui::Sprite(arrowHolder, "Arrow", "sprites/arrow_right", {72, 72})->GetNode()->SetActive(false);
    auto* arrow = arrowHolder->AddComponent<ColorsArrow>();
    // Child(0) is the sprite made just above; a child added to the holder before it would be taken
    // for the arrow.
    arrow->arrow = arrowHolder->Child(0);
    out.arrow = arrow;

    // Lower row: the seven colour buttons, children of one panel in ColorIndex order.
    constexpr float kGap = 4;
    // Seven buttons of 100 and six gaps of 4 make 724, which fits the 752 wide strip with 14 to
    // spare on each side.
    const float rowWidth = kColorCount * kColorButtonSize + (kColorCount - 1) * kGap;
    Node* colorsPanel = ui::Rect(root, "ColorsPanel", {rowWidth, kColorButtonSize}, ui::kBottom,
                                 {0, 12 + kColorButtonSize / 2 + kRowGap / 2});
    out.colorsPanel = colorsPanel;

    // Made before the colour buttons because each of them stores a pointer to it and adds its
    // image to its list.
    auto* changeColor = setNode->AddComponent<ButtonChangeColor>();
    changeColor->_setColorButton = setButton;
    changeColor->_ownImage = setSwatch;
    changeColor->colorsButtonManager = manager;
    out.setColor = changeColor;

    for (int c = 0; c < kColorCount; ++c) {
        // Centres run from -362 + 50 = -312 in steps of 104, so button 3 sits at 0 and button 6 at
        // 312.
        const float x = -rowWidth / 2 + kColorButtonSize / 2 + c * (kColorButtonSize + kGap);
        Button* b = ui::MakeButton(colorsPanel, "Button_" + std::to_string(c), {kColorButtonSize, kColorButtonSize},
                                   ui::kCenter, {x, 0}, manager->outlines[static_cast<size_t>(c)], nullptr);
        auto* action = b->GetNode()->AddComponent<ColorsAction>();
        action->buttonChangeColor = changeColor;
        action->colorsButtonManager = manager;
        action->colorsPanel = colorsPanel;
        action->outline = manager->outlines[static_cast<size_t>(c)];
        action->full = manager->fulles[static_cast<size_t>(c)];
        b->Bind(action, &ColorsAction::ColorButtonClick);
        // Appended in loop order, so position c in _images belongs to colour c, as in out.buttons.
        // Skipping or reordering a button would shift the later ones.
        changeColor->_images.emplace_back(b->GetNode()->GetComponent<Image>());
        out.buttons[static_cast<size_t>(c)] = action;
    }
    return out;
}

HandPointerAnimate* BuildHandHint(Node* worldParent, TextLabel* showWriteLine, TextLabel* inputCoordinateText) {
    Node* holder = worldParent->AddChild("HandHint");
    Node* hand = holder->AddChild("HandPointer");
    // A small box that the hint grows to 20 times its size (about two cells of the sheet); the
    // pivot is the fingertip, so the finger touches the points it moves between.
    hand->SetSize({0.04f, 0.04f});
    hand->SetPivot({0.41f, 0.95f});
    hand->SetLocalScale({0, 0, 0});
    auto* image = hand->AddComponent<Image>();
    image->SetSprite("sprites/hand");
    image->sortingOrder = 60;
    // The component sits on the holder, so the hand can be scaled, down to zero, without scaling
    // the node that drives it.
    auto* anim = holder->AddComponent<HandPointerAnimate>();
    anim->_handPointer = hand;
    anim->_showWriteLine = showWriteLine;
    anim->_inputCoordinateText = inputCoordinateText;
    return anim;
}

AnimateElements* BuildIndicatorPulse(Node* parent) {
    return parent->AddChild("IndicatorPulse")->AddComponent<AnimateElements>();
}

PopupAction* BuildInfoPopup(Node* canvasRoot) {
    // A canvas node without a rectangle has no size to copy, so the popup then takes 768 by 1366.
    const Vector2 canvasSize = canvasRoot->HasRect() ? canvasRoot->Size() : Vector2{768, 1366};
    Node* templ = ui::Rect(canvasRoot, "InfoPopup", canvasSize);
    // Switched off before any component is added, so the template itself does not wake; it serves
    // only as the source for the popup.
    templ->SetActive(false);
    auto* view = templ->AddComponent<PopupView>();

    // The shade is far larger than any screen, so it still covers a resized window.
    Image* shade = ui::Panel(templ, "Shade", {4000, 8000}, ToColor(kDimColor, 150));
    view->_shade = shade->GetNode();

    constexpr Vector2 kCard{660, 690};
    Image* cardImage = ui::Sprite(templ, "Card", "sprites/popup_frame", kCard);
    cardImage->preserveAspect = false;
    Node* card = cardImage->GetNode();
    view->_card = card;

    struct Message { const char* title; const char* text; };
    // The order is the message number: entry i becomes Description_i and position i in the view's
    // _descriptions. A new message goes at the end and also needs the loop count raised.
    const Message messages[] = {{"wrongColorTitle", "wrongColorText"},
                                {"wrongPointTitle", "wrongPointText"},
                                {"pictureUnavailableTitle", "pictureUnavailableText"}};
    // Each description is as large as the card and starts hidden, so they lie on top of each other
    // and one can be shown at a time. Measured from the card's top, the picture ends at 188, the
    // title covers 197 to 267 and the text 274 to 510, 14 above the close button, which starts at
    // 690 - 166 = 524.
    for (int i = 0; i < 3; ++i) {
        Node* d = ui::Rect(card, "Description_" + std::to_string(i), kCard);
        d->SetActive(false);
        if (i == 0) {
            // The colour the line needs; the popup sets it each time it opens.
            ui::Sprite(d, PopupView::kNeededColourNode, "sprites/swatch_red", {120, 120}, ui::kTop, {0, -128});
        } else {
            ui::Sprite(d, "Icon", i == 1 ? "sprites/aim" : "sprites/icon_back", {108, 108}, ui::kTop, {0, -128});
        }
        TextLabel* title = LocalizedText(d, "Title", messages[i].title, 52, {kCard.x - 80, 70}, ui::kTop,
                                         {0, -232}, ToColor(kTextDarkColor));
        title->bold = true;
        TextLabel* text = LocalizedText(d, "Text", messages[i].text, 38, {kCard.x - 90, 236}, ui::kTop,
                                        {0, -392}, ToColor(kTextDarkColor));
        // With wrapping on and shrinking off, a longer translation takes more lines at size 38
        // rather than smaller letters, so its height has to be watched against the 236 unit box.
        text->wrap = true;
        text->shrinkToFit = false;
        view->_descriptions.emplace_back(d);
    }

    Button* ok = ui::MakeButton(card, "PopupCloseButton", {360, 104}, ui::kBottom, {0, 62 + 52},
                                "sprites/button_wide", nullptr, "", 46);
    ok->GetNode()->GetComponent<Image>()->preserveAspect = false;
    LocalizedText(ok->GetNode(), "Caption", "popupOk", 46, {320, 90}, ui::kCenter, {0, 4}, Color::White())->bold = true;
    view->_closeButtons.emplace_back(ok);

    // The action gets an active node of its own beside the template, since on the template it
    // would be inactive too.
    Node* holder = canvasRoot->AddChild("PopupAction");
    auto* action = holder->AddComponent<PopupAction>();
    action->_parent = canvasRoot;
    action->_popupTemplate = templ;
    return action;
}

SoundPlayer* BuildSoundPlayer(Node* parent) {
    // Filled while inactive: the player loads its clips when it wakes.
    Node* node = parent->AddChild("SoundPlayer");
    node->SetActive(false);
    auto* player = node->AddComponent<SoundPlayer>();
    player->clipPaths = SoundPlayer::DefaultClipPaths();
    // Added while the node is still off, so the music player wakes together with the sound player.
    AddMusicPlayer(node);
    // Activation comes last: clip paths set after this line would be too late for the loading done
    // on waking.
    node->SetActive(true);
    return player;
}

}  // namespace field_widgets
