/*
 * Fills the caption once a routine has seen the state manager's wasRun flag. A press records that
 * onboarding has started, hides the overlay and gives click feedback, using the injected vibration
 * service and the sound player taken from the state manager in Start.
 */
#include "onboarding/StartButton.h"

#include "localization/LanguagesLoader.h"
#include "menus/ButtonFeedback.h"
#include "model/StateManager.h"
#include "platform/Container.h"
#include "platform/Node.h"
#include "platform/TextLabel.h"

StartButton::StartButton()
    : stateManager(StateManager::GetInstance()), languagesLoader(LanguagesLoader::GetInstance()) {}

void StartButton::Construct(std::shared_ptr<IVibrationService> vibrationService) {
    _vibrationService = std::move(vibrationService);
}

void StartButton::InjectFrom(Container& c) { Construct(c.Resolve<IVibrationService>()); }

void StartButton::Start() {
    soundPlayer = stateManager->soundPlayer;
    StartRoutine(WaitForStartUp());
}

Routine StartButton::WaitForStartUp() {
    co_await WaitUntil{[this] { return stateManager->wasRun; }};
    TextUpdate();
}

void StartButton::TextUpdate() {
    if (startButton) startButton->SetText(languagesLoader->Word(stateManager->language, Words::onBoardStartButton));
}

void StartButton::CanvasOnBoardindHide() {
    // Set ahead of the null check, so the start is recorded even when no canvas is assigned.
    stateManager->wasOnBoardingStarted = true;
    if (canvasOnBoarding) canvasOnBoarding->SetActive(false);
    ClickFeedback(soundPlayer, _vibrationService);
}
