/*
 * Shows the confirmation and passes the answer on. Ask opens the dialog only when the shown
 * difficulty has a picture to remove; Remove and Keep both go through Close, and only Remove then
 * calls the collection. The sound player is fetched in Start, while the vibration service arrives
 * by injection.
 */
#include "menus/RemoveLastDialog.h"

#include "menus/ButtonFeedback.h"
#include "menus/CollectionAction.h"
#include "model/StateManager.h"
#include "platform/Container.h"
#include "platform/Node.h"

RemoveLastDialog::RemoveLastDialog() : stateManager(StateManager::GetInstance()) {}

void RemoveLastDialog::Construct(std::shared_ptr<IVibrationService> vibrationService) {
    _vibrationService = std::move(vibrationService);
}

void RemoveLastDialog::InjectFrom(Container& c) { Construct(c.Resolve<IVibrationService>()); }

void RemoveLastDialog::Start() { soundPlayer = stateManager->soundPlayer; }

bool RemoveLastDialog::IsOpen() const { return dialog && dialog->ActiveSelf(); }

void RemoveLastDialog::Ask() {
    const auto& list = stateManager->collectionsModif[LevelIndex(stateManager->collectionLevel)].collections;
    // The emptiness check also guards list.back() below, which is undefined on an empty vector.
    if (list.empty() || !dialog) return;
    ClickFeedback(soundPlayer, _vibrationService);
    dialog->SetActive(true);
    // The block has its size only once it is on screen: drawn at once, with the newest picture.
    if (collection && picture) collection->DrawCompositionModif(picture.Get(), stateManager->collectionLevel, list.back());
}

void RemoveLastDialog::Close() {
    if (dialog) dialog->SetActive(false);
    if (picture)
        for (Node* line : picture->Children()) Node::Destroy(line);
}

void RemoveLastDialog::Remove() {
    // A second press after closing stops here, so one question leads to at most one removal call.
    if (!IsOpen()) return;
    Close();
    // Its own click and vibration.
    if (collection) collection->RemoveLastComposition();
}

void RemoveLastDialog::Keep() {
    if (!IsOpen()) return;
    Close();
    ClickFeedback(soundPlayer, _vibrationService);
}
