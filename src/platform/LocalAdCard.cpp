/*
 * Builds a full-screen ad card out of nodes and keeps it fitted to the screen. Present assembles
 * the tree while it is inactive, gives the card its data, lays it out once and then wakes it.
 * Later size changes go through Layout again, which resizes the full-screen parts and picks the
 * poster anew. The close button and the back key both end in Close.
 */
#include "platform/LocalAdCard.h"

#include <cmath>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Device.h"
#include "platform/Image.h"
#include "platform/Node.h"
#include "platform/TextLabel.h"
#include "platform/World.h"

namespace {
constexpr Color kChipColor{255, 255, 255, 230};
constexpr Color kChipText{38, 48, 64, 255};
constexpr float kMargin = 28;

// The position is the offset of the rectangle's centre from its anchor: the 250 wide label at the
// left edge gets x = 28 + 125 = 153, which leaves the 28 margin free.
Node* AddRect(Node* parent, const char* name, Vector2 size, Vector2 anchor, Vector2 pos) {
    Node* n = parent->AddChild(name);
    n->SetSize(size);
    n->SetAnchor(anchor);
    n->SetLocalPosition({pos.x, pos.y, 0});
    return n;
}
}  // namespace

const AdPoster* LocalAdCard::BestPoster(const std::vector<AdPoster>& posters, float ratio) {
    const AdPoster* best = nullptr;
    float bestDistance = 0;
    for (const auto& p : posters) {
        float d = std::fabs(p.ratio - ratio);
        if (!best || d < bestDistance) {
            best = &p;
            bestDistance = d;
        }
    }
    return best;
}

LocalAdCard* LocalAdCard::Present(const AdCreative& creative, std::function<void()> onClosed) {
    World& world = World::Current();
    Node* root = world.PersistentRoot()->AddChild("LocalAdCard");
    root->SetActive(false);  // assemble first, wake once complete
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = kSortingOrder;
    canvas->Fit(world.ScreenSize());

    auto* backdrop = AddRect(root, "AdBackdrop", root->Size(), {0.5f, 0.5f}, {})->AddComponent<Image>();
    backdrop->SetColor(creative.background);
    backdrop->raycastTarget = true;

    Node* poster = AddRect(root, "AdPoster", root->Size(), {0.5f, 0.5f}, {});
    poster->AddComponent<Image>()->preserveAspect = true;
    auto* posterButton = poster->AddComponent<Button>();
    posterButton->pressAnimation = false;
    // The tap comes long after Present has returned, when the creative reference may be gone, so
    // the handler captures its own copy.
    const std::string link = creative.link;
    posterButton->onClick = [link] { Device::OpenURL(link); };

    // Label chip, top left.
    Node* chip = AddRect(root, "AdLabel", {250, 56}, {0, 1}, {kMargin + 125, -kMargin - 28});
    auto* chipBg = chip->AddComponent<Image>();
    chipBg->SetColor(kChipColor);
    // Half the height of 56, which rounds the ends fully; the close button does the same with 48
    // of 96.
    chipBg->cornerRadius = 28;
    Node* chipTextNode = AddRect(chip, "Text", {230, 52}, {0.5f, 0.5f}, {});
    auto* chipText = chipTextNode->AddComponent<TextLabel>();
    chipText->SetText(creative.label);
    chipText->SetFontSize(30);
    chipText->SetColor(kChipText);

    // Close button, top right: a pill with a cross and the word, big enough for small fingers.
    Node* close = AddRect(root, "AdCloseButton", {232, 96}, {1, 1}, {-kMargin - 116, -kMargin - 48});
    auto* closeBg = close->AddComponent<Image>();
    closeBg->SetColor(kChipColor);
    closeBg->cornerRadius = 48;
    auto* closeButton = close->AddComponent<Button>();
    auto* icon = AddRect(close, "Icon", {56, 56}, {0, 0.5f}, {52, 0})->AddComponent<Image>();
    icon->SetSprite("sprites/icon_close");
    icon->SetColor(kChipText);
    auto* closeText = AddRect(close, "Text", {140, 80}, {1, 0.5f}, {-84, 0})->AddComponent<TextLabel>();
    closeText->SetText(creative.closeText);
    closeText->SetFontSize(36);
    closeText->SetColor(kChipText);
    closeText->bold = true;

    // Comes after the children because Layout finds them by name, and creative_ must be set before
    // Layout chooses a poster from it.
    auto* card = root->AddComponent<LocalAdCard>();
    card->creative_ = creative;
    card->onClosed_ = std::move(onClosed);
    closeButton->Bind(card, &LocalAdCard::Close);
    card->Layout();
    root->SetActive(true);
    return card;
}

void LocalAdCard::OnRectSizeChanged() { Layout(); }

void LocalAdCard::Layout() {
    Node* root = GetNode();
    if (!root) return;
    Vector2 size = root->Size();
    for (const char* name : {"AdBackdrop", "AdPoster"})
        if (Node* n = root->FindChild(name)) n->SetSize(size);
    // A root without width would divide by zero, so a tall 16:9 screen is assumed. A 1080 x 1920
    // root gives 1.78.
    const float ratio = size.x > 0 ? size.y / size.x : 16.0f / 9;
    if (const AdPoster* p = BestPoster(creative_.posters, ratio)) {
        // Copies the name, so PosterSprite stays valid independently of the poster list. Without
        // posters the previous sprite remains.
        posterSprite_ = p->sprite;
        if (Node* n = root->FindChild("AdPoster"))
            if (auto* img = n->GetComponent<Image>()) img->SetSprite(posterSprite_);
    }
}

void LocalAdCard::Close() {
    // Button and back key can both arrive for the same card; the flag lets onClosed run for the
    // first one only.
    if (closed_) return;
    closed_ = true;
    Node::Destroy(GetNode());
    // Moved into a local so the callback does not run out of a member of the card being destroyed.
    auto onClosed = std::move(onClosed_);
    if (onClosed) onClosed();
}
