#pragma once
// Creates the info popup from its template once per scene and opens it with the right message.
#include "platform/Component.h"
#include "widgets/IPopupAction.h"

class Node;
class PopupView;

class PopupAction : public ComponentT<PopupAction>, public IPopupAction {
public:
    // Set in the scene.
    Node* _parent = nullptr;
    Node* _popupTemplate = nullptr;  // an inactive node carrying a PopupView

    Node* _popupObject = nullptr;
    PopupView* _popup = nullptr;

    // Called once by the drawing engine when it starts; the others need it done first.
    void Generate() override;
    // Message 0; shows the popup even when it is already showing.
    void WrongColorShow() override;
    // Message 1, unless the popup is already showing.
    void WrongCoordinates() override;
};
