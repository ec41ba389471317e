#pragma once
// The question the collection asks before the newest picture of the shown difficulty leaves
// it for good: the picture drawn small, "Remove" and "Keep". Opened by the collection's remove
// button; the back key keeps the picture, as "Keep" does.
#include <memory>

#include "audio/IVibrationService.h"
#include "audio/SoundPlayer.h"
#include "platform/BackTarget.h"
#include "platform/Injectable.h"
#include "platform/LifeToken.h"
#include "platform/Node.h"

class CollectionAction;
class StateManager;

class RemoveLastDialog : public ComponentT<RemoveLastDialog>, public IInjectable, public IBackClosable {
public:
    RemoveLastDialog();

    // Set in the layout.
    Handle<CollectionAction> collection;
    NodeHandle dialog;   // dimming, card, texts and buttons; hidden while closed
    NodeHandle picture;  // the block the picture is drawn in
    StateManager* stateManager;

    void Construct(std::shared_ptr<IVibrationService> vibrationService);
    void InjectFrom(Container& c) override;
    void Start() override;

    // The remove button: asks about the newest picture; nothing when there is none.
    void Ask();
    void Remove();  // "Remove"
    void Keep();    // "Keep"
    bool IsOpen() const;

    bool BackIsOpen() const override { return IsOpen(); }
    void BackClose() override { Keep(); }

private:
    void Close();

    Handle<SoundPlayer> soundPlayer;
    std::shared_ptr<IVibrationService> _vibrationService;
};
