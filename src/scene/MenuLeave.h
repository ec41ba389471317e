#pragma once
// The level-leave dialog of the game field. The back button opens it when part of the picture
// is drawn (leave and lose the lines, or stay); with nothing drawn yet the game goes straight
// back to the level selection. Its open flag lives in StateManager::menuLevelLeave so it
// survives a scene load; closing the settings panel closes it too.
#include <memory>

#include "localization/LanguagesLoader.h"
#include "model/StateManager.h"
#include "platform/Component.h"
#include "platform/Injectable.h"
#include "platform/LifeToken.h"
#include "platform/Node.h"
#include "platform/Routine.h"
#include "platform/TextLabel.h"

class IVibrationService;
class SoundPlayer;

class MenuLeave : public ComponentT<MenuLeave>, public IInjectable {
public:

    // Set in the scene.
    NodeHandle menuPanel;
    NodeHandle dimmed;
    NodeHandle LevelLeaveMenu;
    NodeHandle backButton;
    Handle<TextLabel> levelLeaveTitle, levelLeaveDescription, levelLeaveOk, levelLeaveCancel;

    StateManager* stateManager = StateManager::GetInstance();
    LanguagesLoader* languagesLoader = LanguagesLoader::GetInstance();
    Handle<SoundPlayer> soundPlayer;
    std::shared_ptr<IVibrationService> _vibrationService;

    void InjectFrom(Container& container) override;
    void Construct(std::shared_ptr<IVibrationService> vibrationService);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void LevelLeaveMenuShow();  // the back button
    void LevelLeave();          // the confirm button
    void LevelLeaveMenuHide();  // the cancel button; also when the settings panel closes
    void LevelLeaveMenuShowGraphic();
    void LevelLeaveMenuHideGraphic();
    void MenuTextUpdate();
    void DoDelayShowing(float delay);

private:
    Routine DelayedShowing(float delay);
    void ShortVibrate();
};
