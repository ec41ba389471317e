#pragma once
// Controller of the main menu (scene 0). Every time the scene starts it decides about the
// onboarding overlay; the first time in a process it also brings up the game state: save-file
// path, level counts, passed lists, the save file, the word tables and, on the very first
// launch, the language from the device. It keeps the title and the difficulty buttons in
// the current language (the settings panel calls TextUpdate) and leaves for the level
// selection when a difficulty is picked. It must start before the scene's settings panel and
// onboarding texts: the layout puts it on the scene's first node.
#include <memory>
#include <string>
#include <vector>

#include "audio/IVibrationService.h"
#include "audio/SoundPlayer.h"
#include "localization/UpdateText.h"
#include "model/Level.h"
#include "platform/Injectable.h"
#include "platform/LifeToken.h"
#include "platform/Node.h"
#include "platform/Routine.h"

class CompositionsLoader;
class LanguagesLoader;
class StateManager;
class TextLabel;

class FirstScreenClick : public ComponentT<FirstScreenClick, UpdateText>, public IInjectable {
public:
    static constexpr const char* kOnboardingShownValue = "onBoarding_was_show";
    static constexpr int kCaptionSizeLatin = 56;     // difficulty captions in English
    static constexpr int kCaptionSizeCyrillic = 44;  // the Cyrillic words are longer

    FirstScreenClick();

    StateManager* stateManager;
    LanguagesLoader* languagesLoader;
    std::string wasOnboardingShowing = "was_onboarding_showing_0";
    // Set in the layout.
    Handle<CompositionsLoader> compositionsLoader;
    // The difficulty buttons' names, one per row of the difficulty table.
    std::vector<Handle<TextLabel>> textDifficulties;
    // The captions of the shipped difficulties' buttons; empty before the layout made them.
    Handle<TextLabel> textEasy() const { return DifficultyCaption(Level::Easy); }
    Handle<TextLabel> textMedium() const { return DifficultyCaption(Level::Medium); }
    Handle<TextLabel> textHard() const { return DifficultyCaption(Level::Hard); }
    Handle<TextLabel> textCaption;
    NodeHandle saveNotice;  // says, on the first start only, that nothing can be saved
    NodeHandle canvasOnboarding;
    // From StateManager when the screen starts.
    Handle<SoundPlayer> soundPlayer;

    void Construct(std::shared_ptr<IVibrationService> vibrationService);
    void InjectFrom(Container& c) override;

    void Start() override;
    void OnDestroy() override;
    void TextUpdate() override;

    // Bound to the difficulty buttons.
    void SecondSceneLoad(Level level);
    void EasySceneLoad() { SecondSceneLoad(Level::Easy); }
    void MediumSceneLoad() { SecondSceneLoad(Level::Medium); }
    void HardSceneLoad() { SecondSceneLoad(Level::Hard); }
    void TestAdShow();

    // The font size of the difficulty captions for a locale code.
    static int CaptionSizeFor(const std::string& localeCode);

private:
    Handle<TextLabel> DifficultyCaption(Level level) const {
        const size_t i = static_cast<size_t>(LevelIndex(level));
        return i < textDifficulties.size() ? textDifficulties[i] : Handle<TextLabel>{};
    }
    void GetSystemLanguage();
    Routine LocalizationInitializeTestting();
    void LanguageChangedHandler();

    std::shared_ptr<IVibrationService> _vibrationService;
};
