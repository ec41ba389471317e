/*
 * Clones the popup template under its parent, keeps handles to the clone and its view, and for
 * each message picks a description before showing the view. The show methods do nothing while the
 * view handle is empty, so Generate() has to run before them.
 */
#include "widgets/PopupAction.h"

#include "audio/IVibrationService.h"
#include "platform/Container.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "widgets/PopupView.h"

void PopupAction::InjectFrom(Container& container) { vibrationService = container.Resolve<IVibrationService>(); }

void PopupAction::Generate() {
    Node* templ = _popupTemplate.Get();
    Node* parent = _parent.Get();
    if (!templ || !parent) {
        Log::Error("PARENT IS NULL");
        return;
    }
    Node* popup = Node::Instantiate(templ, parent);
    _popupObject = popup;
    _popup = popup->GetComponent<PopupView>();
    // Fills in the service only where the clone has none: a view copied from a template that held
    // one already shares it.
    if (PopupView* view = _popup.Get(); view && !view->_vibrationService && vibrationService)
        view->Construct(vibrationService);
}

void PopupAction::WrongColorShow() {
    PopupView* view = _popup.Get();
    if (!view) return;
    view->SelectDescription(0);
    view->Show();
}

bool PopupAction::PictureUnavailableShow() {
    PopupView* view = _popup.Get();
    if (!view) return false;
    view->SelectDescription(2);
    view->Show();
    return true;
}

void PopupAction::WrongCoordinates() {
    PopupView* view = _popup.Get();
    if (!view || view->Ishowing()) return;
    view->SelectDescription(1);
    view->Show();
}
