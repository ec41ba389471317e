#pragma once
// The onboarding's start button: its caption comes once the main menu's start-up has loaded
// the words and the language; a press closes the overlay and reveals the main menu.
#include <memory>

#include "audio/IVibrationService.h"
#include "audio/SoundPlayer.h"
#include "localization/UpdateText.h"
#include "platform/Injectable.h"
#include "platform/Node.h"
#include "platform/Routine.h"

class LanguagesLoader;
class StateManager;
class TextLabel;

class StartButton : public ComponentT<StartButton, UpdateText>, public IInjectable {
public:
    StartButton();

    NodeHandle canvasOnBoarding;
    Handle<TextLabel> startButton;
    StateManager* stateManager;
    LanguagesLoader* languagesLoader;
    Handle<SoundPlayer> soundPlayer;

    void Construct(std::shared_ptr<IVibrationService> vibrationService);
    void InjectFrom(Container& c) override;
    void Start() override;
    void TextUpdate() override;
    // Bound to the button.
    void CanvasOnBoardindHide();

private:
    Routine WaitForStartUp();
    std::shared_ptr<IVibrationService> _vibrationService;
};
