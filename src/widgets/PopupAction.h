#pragma once
// Creates the info popup from its template once per scene and opens it with the right message.
#include <memory>

#include "platform/Component.h"
#include "platform/Injectable.h"
#include "platform/LifeToken.h"
#include "widgets/IPopupAction.h"

class Node;
class PopupView;

class IVibrationService;

class PopupAction : public ComponentT<PopupAction>, public IPopupAction, public IInjectable {
public:
    // Set in the scene.
    Handle<Node> _parent;
    Handle<Node> _popupTemplate;  // an inactive node carrying a PopupView

    Handle<Node> _popupObject;
    Handle<PopupView> _popup;

    // The popup is made after the scene's services were handed out, so it gets them here.
    void InjectFrom(Container& container) override;
    std::shared_ptr<IVibrationService> vibrationService;

    // Called once by the drawing engine when it starts; the others need it done first.
    void Generate() override;
    // Message 0; shows the popup even when it is already showing.
    void WrongColorShow() override;
    // Message 1, unless the popup is already showing.
    void WrongCoordinates() override;
    // Message 2: the level's file could not be read. False until Generate() has made the popup.
    bool PictureUnavailableShow();
};
