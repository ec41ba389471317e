#pragma once
// The info popup: a card with prepared messages (0 wrong colour, 1 wrong coordinates), one
// visible at a time. While it is open the field takes no taps; any close button shrinks it away
// and gives the field back at once.
#include <memory>
#include <vector>

#include "platform/BackTarget.h"
#include "platform/Component.h"
#include "platform/Injectable.h"
#include "platform/LifeToken.h"
#include "widgets/IInfoPopup.h"

class Button;
class IVibrationService;
class Node;
class StateManager;
class Tween;

class PopupView : public ComponentT<PopupView>, public IInfoPopup, public IInjectable, public IBackClosable {
public:
    PopupView();
    // A copy (the popup is made from a template) finds its messages, buttons and card again in
    // its own subtree.
    PopupView(const PopupView& other);

    // Name of the image in a message that shows the colour the current line needs.
    static constexpr const char* kNeededColourNode = "NeededColour";

    // Set in the scene.
    float _animationTime = 0.35f;
    std::vector<Handle<Node>> _descriptions;   // message nodes, by message index
    std::vector<Handle<Button>> _closeButtons;
    // The part that grows and shrinks; the popup's own node when empty. The popup's node
    // itself is shown at the start of Show() and hidden when the shrink ends.
    Handle<Node> _card;
    // Full-screen shade that catches taps while the popup is open.
    Handle<Node> _shade;

    bool _isShowing = false;
    Handle<Node> _selectedDescription;
    StateManager* stateManager = nullptr;
    std::shared_ptr<IVibrationService> _vibrationService;

    void Construct(std::shared_ptr<IVibrationService> vibrationService);
    void InjectFrom(Container& container) override;

    void SelectDescription(int index) override;
    void Show() override;
    void Hide() override;
    bool Ishowing() const override { return _isShowing; }
    // Back key: closes the popup as its close button does.
    bool BackIsOpen() const override { return _isShowing; }
    void BackClose() override { Hide(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Node* Card() const;
    void Remap();
    void ShowNeededColour();

    std::shared_ptr<Tween> tween_;
    // Where the scene references sit inside the original's subtree (child index paths), so a
    // copy can find its own; empty for an original.
    std::vector<std::vector<int>> descriptionPaths_, buttonPaths_;
    std::vector<int> cardPath_, shadePath_;
    bool hasCardPath_ = false, hasShadePath_ = false;
};
