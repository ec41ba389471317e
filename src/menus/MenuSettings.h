#pragma once
// The settings panel that every screen carries, the game field included. From the menu button
// the player opens the panel with three entries: the collection, the switches (sound,
// vibration, music, voice, drawing by tapping) and the languages. It keeps its captions in the current language,
// refreshes the texts of the screen it sits on after a language change (scriptForUpdateText),
// saves every switch and language change at once, and stops drawing on the field while open.
// The open state lives in StateManager (menuCommon, menuSettings, menuLanguages) so it
// survives a scene load.
//
// Language buttons: a button sets StateManager.language first and then switches the locale
// (SetLanguage with the code), so the word tables, the saved language and the localization
// tables agree, and every OnLanguageChanged handler already sees the new language.
#include <vector>
#include <memory>
#include <string>

#include "audio/IVibrationService.h"
#include "audio/SoundPlayer.h"
#include "model/Languages.h"
#include "platform/BackTarget.h"
#include "platform/Injectable.h"
#include "platform/LifeToken.h"
#include "platform/Node.h"
#include "platform/Routine.h"

class Button;
class LanguagesLoader;
class StateManager;
class TextLabel;
class UpdateText;
struct Locale;

class MenuSettings : public ComponentT<MenuSettings>, public IInjectable, public IBackClosable {
public:
    static constexpr float kShowDelay = 0.1f;      // seconds between the dimming and the panel
    static constexpr int kEntrySizeCyrillic = 36;  // entry captions in Cyrillic that are long
    static constexpr int kEntrySizeLatin = 48;
    // A caption of at most this many letters fits its button at the Latin size ("Collection").
    static constexpr size_t kLatinSizeLetters = 10;
    // Size of an entry caption: the smaller Cyrillic size only where a word would not fit.
    static int EntrySizeFor(Languages language, const std::string& text);

    MenuSettings();

    StateManager* stateManager;
    LanguagesLoader* languagesLoader;
    // Set in the layout.
    Handle<UpdateText> scriptForUpdateText;
    NodeHandle menuPanel;
    NodeHandle dimmed;
    NodeHandle buttonsMenu;
    NodeHandle buttonsSettings;
    NodeHandle buttonsLanguage;
    NodeHandle buttonsBack;
    Handle<TextLabel> textCollection;
    Handle<TextLabel> textSettings;
    Handle<TextLabel> textLanguages;
    NodeHandle crossSound;
    NodeHandle crossVibration;
    NodeHandle crossMusic;
    NodeHandle crossVoice;
    NodeHandle crossTapDraw;
    // One language button per row of the language table, at the row's position: its caption
    // (the language's name in itself) and the mark shown on the language in use.
    std::vector<Handle<Button>> languageButtons;
    std::vector<Handle<TextLabel>> languageTexts;
    std::vector<NodeHandle> languageMarks;
    // The shipped languages' buttons and captions; null before the layout made them.
    Button* englishLanguageButton() const { return LanguageEntry(languageButtons, Languages::English); }
    Button* russianLanguageButton() const { return LanguageEntry(languageButtons, Languages::Russian); }
    Button* ukrainianLanguageButton() const { return LanguageEntry(languageButtons, Languages::Ukrainian); }
    TextLabel* textEnglish() const { return LanguageEntry(languageTexts, Languages::English); }
    TextLabel* textRussian() const { return LanguageEntry(languageTexts, Languages::Russian); }
    TextLabel* textUkrainian() const { return LanguageEntry(languageTexts, Languages::Ukrainian); }
    // Optional: headings of the two groups.
    Handle<TextLabel> textSettingsTitle;
    Handle<TextLabel> textLanguagesTitle;
    Handle<SoundPlayer> soundPlayer;

    void Construct(std::shared_ptr<IVibrationService> vibrationService);
    void InjectFrom(Container& c) override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void MenuShow();
    void MenuHide();
    void SettingsMenuShow();
    void SettingsMenuHide();
    void LanguageMenuShow();
    void LanguageMenuHide();
    void MenuShowGraphic();
    void MenuHideGraphic();
    void SettingsMenuShowGraphic();
    void SettingsMenuHideGraphic();
    void LanguageMenuShowGraphic();
    void LanguageMenuHideGraphic();
    // Bound to the back control of the two groups: back to the three entries.
    void GroupBack();

    void CollectionSceneLoad();
    void SwitchSound();
    void SwitchVibration();
    void SwitchMusic();
    // The spoken dictation, and drawing a line by tapping one of its ends.
    void SwitchVoice();
    void SwitchTapDraw();

    void EnglishLanguageOn() { LanguageOn(Languages::English); }
    void RussianLanguageOn() { LanguageOn(Languages::Russian); }
    void UkrainianLanguageOn() { LanguageOn(Languages::Ukrainian); }
    // What a language button does: the language first, then the locale.
    void SelectLanguage(Languages language);
    void SetLanguage(const std::string& languageKey);
    void SetLanguage(const Locale* locale);
    static const Locale* GetLocale(const std::string& localeCode);

    void MenuTextUpdate();
    // Back key: closes the open group or the panel; false when the panel is closed.
    bool HandleBack();
    bool BackIsOpen() const override;
    void BackClose() override { HandleBack(); }

private:
    template <class T>
    static T* LanguageEntry(const std::vector<Handle<T>>& list, Languages language) {
        const size_t i = static_cast<size_t>(language);
        return i < list.size() ? list[i].Get() : nullptr;
    }
    void LanguageOn(Languages language);
    void OnLanguageChangedHandler();
    void UpdateCrosses();
    void AfterSwitch();
    Routine DelayedShow();

    std::shared_ptr<IVibrationService> _vibrationService;
};
