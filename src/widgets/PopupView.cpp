#include "widgets/PopupView.h"

#include <algorithm>

#include "audio/IVibrationService.h"
#include "model/StateManager.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Container.h"
#include "platform/Node.h"
#include "platform/Tween.h"
#include "platform/World.h"

namespace {
// Child indexes leading from `root` down to `target`; false when target is not under root.
bool PathTo(const Node* root, const Node* target, std::vector<int>& path) {
    path.clear();
    if (!root || !target) return false;
    for (const Node* n = target; n != root; n = n->Parent()) {
        if (!n->Parent()) return false;
        path.push_back(n->SiblingIndex());
    }
    std::reverse(path.begin(), path.end());
    return true;
}

Node* Follow(Node* root, const std::vector<int>& path) {
    Node* n = root;
    for (int i : path) {
        if (!n) return nullptr;
        n = n->Child(static_cast<size_t>(i));
    }
    return n;
}
}  // namespace

PopupView::PopupView() : stateManager(StateManager::GetInstance()) {}

PopupView::PopupView(const PopupView& other)
    : ComponentT<PopupView>(other),
      _animationTime(other._animationTime),
      stateManager(other.stateManager),
      _vibrationService(other._vibrationService) {
    // The references point into the original's subtree; remember where, and look them up again
    // in the copy on its first use (the copy's tree does not exist yet).
    const Node* root = other.GetNode();
    std::vector<int> path;
    for (const auto& d : other._descriptions)
        if (PathTo(root, d.Get(), path)) descriptionPaths_.push_back(path);
    for (const auto& b : other._closeButtons)
        if (b && PathTo(root, b->GetNode(), path)) buttonPaths_.push_back(path);
    hasCardPath_ = PathTo(root, other._card.Get(), cardPath_);
    hasShadePath_ = PathTo(root, other._shade.Get(), shadePath_);
}

void PopupView::Remap() {
    Node* root = GetNode();
    if (!root) return;
    if (!descriptionPaths_.empty()) {
        _descriptions.clear();
        for (const auto& p : descriptionPaths_) _descriptions.emplace_back(Follow(root, p));
    }
    if (!buttonPaths_.empty()) {
        _closeButtons.clear();
        for (const auto& p : buttonPaths_) {
            Node* n = Follow(root, p);
            _closeButtons.emplace_back(n ? n->GetComponent<Button>() : nullptr);
        }
    }
    if (hasCardPath_) _card = Follow(root, cardPath_);
    if (hasShadePath_) _shade = Follow(root, shadePath_);
    descriptionPaths_.clear();
    buttonPaths_.clear();
    hasCardPath_ = hasShadePath_ = false;
}

void PopupView::Construct(std::shared_ptr<IVibrationService> vibrationService) {
    _vibrationService = std::move(vibrationService);
}

void PopupView::InjectFrom(Container& container) { Construct(container.Resolve<IVibrationService>()); }

void PopupView::Awake() { Remap(); }

void PopupView::Start() {
    // Attached here rather than in Awake: the popup may be made active only on its first Show.
    for (auto& b : _closeButtons)
        if (Button* button = b.Get()) button->Bind(this, &PopupView::Hide);
}

void PopupView::OnDestroy() {
    for (auto& b : _closeButtons)
        if (Button* button = b.Get()) button->onClick = nullptr;
    if (tween_) tween_->Kill();
}

Node* PopupView::Card() const {
    Node* card = _card.Get();
    return card ? card : GetNode();
}

void PopupView::SelectDescription(int index) {
    Remap();
    for (auto& d : _descriptions)
        if (Node* n = d.Get()) n->SetActive(false);
    if (index < 0 || index >= static_cast<int>(_descriptions.size())) {
        _selectedDescription = Handle<Node>{};
        return;
    }
    _selectedDescription = _descriptions[static_cast<size_t>(index)];
    if (Node* n = _selectedDescription.Get()) n->SetActive(true);
}

void PopupView::Show() {
    Remap();
    stateManager->SetIsPointerAllow(false);
    _isShowing = true;
    // Tweens hold still on inactive nodes, so the popup is made active first; it starts at
    // scale 0 and grows in.
    Node* node = GetNode();
    Node* card = Card();
    if (!node->ActiveSelf()) {
        if (card != node) card->SetLocalScale({0, 0, 0});
        node->SetLocalScale(card == node ? Vector3{0, 0, 0} : Vector3{1, 1, 1});
        node->SetActive(true);
    }
    if (Node* shade = _shade.Get()) shade->SetBlocksPointer(true);
    ShowNeededColour();
    if (tween_) tween_->Kill();  // a shrink still running must not hide the popup afterwards
    tween_ = World::Current().Tweens().Scale(card, 1.0f, _animationTime);
    tween_->SetEase(Ease::InOutBounce);
    if (_vibrationService) _vibrationService->ThreeShortsVibrate();
}

void PopupView::ShowNeededColour() {
    // A child reads the disc faster than the sentence: show the colour of the line being drawn.
    static const char* const kWords[] = {"red", "orange", "yellow", "green", "cyan", "blue", "violet"};
    Node* d = _selectedDescription.Get();
    Node* icon = d ? d->FindChild(kNeededColourNode) : nullptr;
    Image* image = icon ? icon->GetComponent<Image>() : nullptr;
    const int c = static_cast<int>(stateManager->figureColor);
    if (image && c >= 0 && c < 7) image->SetSprite(std::string("sprites/swatch_") + kWords[c]);
}

void PopupView::Hide() {
    Remap();
    stateManager->SetIsPointerAllow(true);
    if (_vibrationService) _vibrationService->ShortVibrate();
    _isShowing = false;
    // The field takes taps again at once, also while the card shrinks away.
    if (Node* shade = _shade.Get()) shade->SetBlocksPointer(false);
    if (tween_) tween_->Kill();
    Node* card = Card();
    Handle<Node> node(GetNode());
    tween_ = World::Current().Tweens().Scale(card, 0.0f, _animationTime);
    tween_->SetEase(Ease::InOutBounce).OnComplete([node] {
        if (Node* n = node.Get()) n->SetActive(false);
    });
}
