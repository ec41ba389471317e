/*
 * Builds two promotion elements out of ui widgets and connects them to the components that run
 * them. The full-screen card is hidden on return, and its two buttons call BannerField, which gets
 * handles to the picture and both texts. The bottom strip is one button whose taps go to the
 * BannerDown on the same node. In both builders the buttons come first, without a handler, and are
 * bound once the component exists.
 */
#include "layouts/BannerLayout.h"

#include "drawing/Palette.h"
#include "layouts/UiBuilder.h"

namespace {
using ui::ToColor;
constexpr Color kChip{255, 255, 255, 235};
constexpr float kMargin = 28;
}  // namespace

BannerCard BuildBannerCard(Node* parent, Node* collectionCard) {
    BannerCard card;
    const Vector2 size = parent->HasRect() ? parent->Size() : Vector2{768, 1366};
    Node* root = ui::Rect(parent, "Banner", size);
    root->SetActive(false);
    auto* dim = root->AddComponent<Image>();
    dim->SetColor(ToColor(kDimColor, 235));
    dim->raycastTarget = true;  // nothing beneath takes a tap while the card is up

    Button* picture = ui::MakeButton(root, "BannerPicture", size, ui::kCenter, {}, "", nullptr);
    picture->pressAnimation = false;
    auto* image = picture->GetNode()->GetComponent<Image>();
    image->SetColor(Color::White());
    image->cornerRadius = 0;
    image->preserveAspect = true;

    // Positions give an element's centre: 28 + 125 across and 28 + 28 down leave the 250 x 56 chip
    // a margin of 28 on both sides.
    Image* chip = ui::Panel(root, "BannerLabel", {250, 56}, kChip, ui::kTopLeft, {kMargin + 125, -kMargin - 28}, 28);
    TextLabel* label = ui::Text(chip->GetNode(), "Text", "Advertisement", 30, {230, 52}, ui::kCenter, {},
                                ToColor(kTextDarkColor));

    Button* close = ui::MakeButton(root, "BannerCloseButton", {232, 96}, ui::kTopRight, {-kMargin - 116, -kMargin - 48}, "",
                                   nullptr, "", 36, kChip);
    close->GetNode()->GetComponent<Image>()->cornerRadius = 48;
    ui::Sprite(close->GetNode(), "Icon", "sprites/icon_close", {56, 56}, ui::kLeft, {52, 0}, ToColor(kTextDarkColor));
    TextLabel* closeText = ui::Text(close->GetNode(), "Caption", "Close", 36, {140, 80}, ui::kRight, {-84, 0},
                                    ToColor(kTextDarkColor));
    closeText->bold = true;

    auto* field = root->AddComponent<BannerField>();
    field->collectionCard = NodeHandle(collectionCard);
    field->picture = Handle<Image>(image);
    field->label = Handle<TextLabel>(label);
    field->closeLabel = Handle<TextLabel>(closeText);
    picture->Bind(field, &BannerField::RunPlayMarket);
    close->Bind(field, &BannerField::BannerHide);

    card.root = root;
    card.field = field;
    card.closeButton = close;
    return card;
}

BannerDown* BuildBannerStrip(Node* parent) {
    // The height is 768 * 260 / 1200 = 166.4, so a centre 83.2 above the bottom puts the strip's
    // lower edge on the parent's.
    Button* strip = ui::MakeButton(parent, "BannerStrip", {768, kBannerStripHeight}, ui::kBottom,
                                   {0, kBannerStripHeight / 2}, "", nullptr);
    strip->pressAnimation = false;
    auto* image = strip->GetNode()->GetComponent<Image>();
    image->SetColor(Color::White());
    image->cornerRadius = 0;
    // The strip already has the proportions of its pictures, so filling the rectangle does not
    // distort them.
    image->preserveAspect = false;
    auto* down = strip->GetNode()->AddComponent<BannerDown>();
    down->_bannerImage = Handle<Image>(image);
    strip->Bind(down, &BannerDown::BannerOnClick);
    return down;
}
