#pragma once
// The exit dialog of the main menu: asks whether to leave the game; confirming saves and quits.
// It lives in the settings panel's container (menuPanel), hiding the panel's entries while it
// shows, and closes whenever the settings panel closes. The open flag is
// StateManager.menuGameLeave, so it survives a scene load. The four captions follow the
// localization tables (LocalizedLabel in the layout).
#include <memory>

#include "audio/IVibrationService.h"
#include "audio/SoundPlayer.h"
#include "platform/BackTarget.h"
#include "platform/Injectable.h"
#include "platform/LifeToken.h"
#include "platform/Node.h"
#include "platform/Routine.h"

class LanguagesLoader;
class StateManager;
class TextLabel;

class MenuGameLeave : public ComponentT<MenuGameLeave>, public IInjectable, public IBackClosable {
public:
    static constexpr float kShowDelay = 0.1f;

    MenuGameLeave();

    // Set in the layout.
    NodeHandle menuPanel;
    NodeHandle dimmed;
    NodeHandle gameLeaveMenu;
    NodeHandle buttonsMenu;
    NodeHandle backButton;
    Handle<TextLabel> gameLeaveTitle;
    Handle<TextLabel> gameLeaveDescription;
    Handle<TextLabel> gameLeaveOk;
    Handle<TextLabel> gameLeaveCancel;

    StateManager* stateManager;
    LanguagesLoader* languagesLoader;
    Handle<SoundPlayer> soundPlayer;

    void Construct(std::shared_ptr<IVibrationService> vibrationService);
    void InjectFrom(Container& c) override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void GameLeaveMenuShow();
    void GameLeaveMenuHide();
    // Back key: closes the dialog as its cancel button does.
    bool BackIsOpen() const override;
    void BackClose() override { GameLeaveMenuHide(); }
    void GameLeave();
    void GameLeaveMenuShowGraphic();
    void GameLeaveMenuHideGraphic();

private:
    Routine DelayedShow();
    std::shared_ptr<IVibrationService> _vibrationService;
};
