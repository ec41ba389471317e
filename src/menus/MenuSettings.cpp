/*
 * Runs the settings panel, whose main entries, switches and language list share one container and
 * replace each other in it. Three flags in StateManager say what is open; the Show and Hide
 * methods set a flag and then call a Graphic method that changes the nodes. The main entries open
 * through a delayed coroutine that rechecks the flag. A switch or language choice changes
 * StateManager, updates the marks or texts, gives feedback and saves. The word tables must be
 * loaded before the first text update, which Start takes care of.
 */
#include "menus/MenuSettings.h"

#include "drawing/FieldEventManager.h"
#include "localization/LanguagesLoader.h"
#include "localization/LocalizationManager.h"
#include "localization/UpdateText.h"
#include "menus/ButtonFeedback.h"
#include "model/LanguageTable.h"
#include "model/SceneIndex.h"
#include "speech/Narrator.h"
#include "model/StateManager.h"
#include "platform/Button.h"
#include "platform/Container.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/TextLabel.h"
#include "platform/World.h"

namespace {
constexpr Vector3 kShown{1, 1, 1};
// Practically invisible, so a path that shows the panel has to set kShown and not only activate
// the node.
constexpr Vector3 kHidden{0.001f, 0.001f, 1};

// An empty handle is skipped, so a layout may leave out entries without breaking the panel.
void SetActive(const NodeHandle& node, bool active) {
    if (Node* n = node.Get()) n->SetActive(active);
}
void SetScale(const NodeHandle& node, Vector3 s) {
    if (Node* n = node.Get()) n->SetLocalScale(s);
}
}  // namespace

MenuSettings::MenuSettings()
    : stateManager(StateManager::GetInstance()), languagesLoader(LanguagesLoader::GetInstance()) {}

void MenuSettings::Construct(std::shared_ptr<IVibrationService> vibrationService) {
    _vibrationService = std::move(vibrationService);
}

void MenuSettings::InjectFrom(Container& c) { Construct(c.Resolve<IVibrationService>()); }

void MenuSettings::Awake() {
    if (!stateManager->menuCommon.Visible()) MenuHideGraphic();
    if (!stateManager->menuSettings.Visible()) SettingsMenuHideGraphic();
    if (!stateManager->menuLanguages.Visible()) LanguageMenuHideGraphic();
}

void MenuSettings::Start() {
    LocalizationManager::OnLanguageChanged.Subscribe(this, [this] { OnLanguageChangedHandler(); });
    soundPlayer = stateManager->soundPlayer;
    // Has to come before MenuTextUpdate, which takes its words from this loader.
    languagesLoader->Load();
    MenuTextUpdate();
    if (scriptForUpdateText) scriptForUpdateText->TextUpdate();
    // A button's place in the list is the Languages value it selects, so button 0 selects value 0
    // and the layout must follow the enum's order. The index is captured by value because the loop
    // variable is gone when a click comes.
    for (size_t i = 0; i < languageButtons.size(); ++i)
        if (Button* b = languageButtons[i].Get())
            b->Bind(this, [i](MenuSettings& m) { m.SelectLanguage(static_cast<Languages>(i)); });
}

void MenuSettings::OnDestroy() { LocalizationManager::OnLanguageChanged.Unsubscribe(this); }

// ---------------------------------------------------------------- panel and groups

void MenuSettings::MenuShow() {
    // MenuHide turns this on again, so a way out of the panel has to pass through it.
    stateManager->SetIsPointerAllow(false);
    stateManager->menuCommon.Show();
    FieldEventManager::SendHandPointerHide();
    if (stateManager->menuCommon.Visible()) MenuShowGraphic();
}

void MenuSettings::MenuShowGraphic() {
    // Returns before any node changes or feedback; the open flag set by the caller stays on.
    if (stateManager->isApplicationPause) return;
    StartRoutine(DelayedShow());
    SetActive(buttonsLanguage, false);
    SetActive(buttonsSettings, false);
    SetActive(buttonsBack, false);
    SetActive(dimmed, true);
    PlayUnderSoundSwitch(soundPlayer, Sound::menuShow);
    ShortVibrate(_vibrationService);
}

Routine MenuSettings::DelayedShow() {
    co_await WaitSeconds{kShowDelay};
    // A close within the delay wins: the panel does not pop up over a screen already closed,
    // and the dimming does not stay without it.
    if (!stateManager->menuCommon.Visible()) {
        SetActive(dimmed, false);
        co_return;
    }
    SetScale(menuPanel, kShown);
    SetActive(menuPanel, true);
    SetActive(buttonsMenu, true);
}

void MenuSettings::MenuHide() {
    // The flags go off before the nodes change, so a DelayedShow still waiting finds the panel
    // closed and does not bring it back.
    stateManager->menuCommon.Hide();
    // Closing the whole panel closes its groups too, whichever way it was closed.
    stateManager->menuSettings.Hide();
    stateManager->menuLanguages.Hide();
    MenuHideGraphic();
    stateManager->SetIsPointerAllow(true);
    // This is also what closes the exit dialog, which shares the panel's container.
    FieldEventManager::SendOnMenuPanelClose();
    ClickFeedback(soundPlayer, _vibrationService);
}

void MenuSettings::MenuHideGraphic() {
    SetScale(menuPanel, kHidden);
    SetActive(menuPanel, false);
    SetActive(buttonsMenu, false);
    SetActive(buttonsLanguage, false);
    SetActive(buttonsSettings, false);
    SetActive(dimmed, false);
}

void MenuSettings::SettingsMenuShow() {
    stateManager->menuSettings.Show();
    SettingsMenuShowGraphic();
}

void MenuSettings::SettingsMenuShowGraphic() {
    // Only the scale is restored here, not the panel's active state: the group expects MenuShow to
    // have opened the panel before.
    SetScale(menuPanel, kShown);
    SetActive(buttonsBack, true);
    SetActive(buttonsLanguage, false);
    SetActive(buttonsMenu, false);
    SetActive(buttonsSettings, true);
    // Refreshed on each opening, so the crosses follow the stored switches and not the layout's
    // initial state.
    UpdateCrosses();
    SetActive(dimmed, true);
    ClickFeedback(soundPlayer, _vibrationService);
}

void MenuSettings::LanguageMenuShow() {
    stateManager->menuLanguages.Show();
    LanguageMenuShowGraphic();
}

void MenuSettings::LanguageMenuShowGraphic() {
    SetScale(menuPanel, kShown);
    SetActive(dimmed, true);
    SetActive(buttonsBack, true);
    SetActive(buttonsLanguage, true);
    SetActive(buttonsMenu, false);
    SetActive(buttonsSettings, false);
    ClickFeedback(soundPlayer, _vibrationService);
}

void MenuSettings::SettingsMenuHide() {
    stateManager->menuSettings.Hide();
    SettingsMenuHideGraphic();
}

void MenuSettings::LanguageMenuHide() {
    stateManager->menuLanguages.Hide();
    LanguageMenuHideGraphic();
}

// Unlike MenuHideGraphic, this leaves menuPanel active and only shrinks it, and it does not touch
// the back button; MenuShowGraphic hides that one when the entries return.
void MenuSettings::SettingsMenuHideGraphic() {
    SetScale(menuPanel, kHidden);
    SetActive(buttonsLanguage, false);
    SetActive(buttonsMenu, false);
    SetActive(buttonsSettings, false);
    SetActive(dimmed, false);
}

// Both groups sit in the same panel, so hiding either one hides the same nodes.
void MenuSettings::LanguageMenuHideGraphic() { SettingsMenuHideGraphic(); }

void MenuSettings::GroupBack() {
    // Hiding both groups avoids asking which one was open; the second call only repeats the same
    // node states.
    SettingsMenuHide();
    LanguageMenuHide();
    // The panel flag is still on: reopen the entries with the usual dimming and delay.
    MenuShowGraphic();
}

bool MenuSettings::BackIsOpen() const { return stateManager->menuCommon.Visible(); }

// Goes back one level at a time: from a group to the main entries, then from the entries to a
// closed panel. False means that the panel was not open and the key was not used.
bool MenuSettings::HandleBack() {
    if (!stateManager->menuCommon.Visible()) return false;
    if (stateManager->menuSettings.Visible() || stateManager->menuLanguages.Visible()) {
        GroupBack();
        return true;
    }
    if (stateManager->menuCommon.Visible()) {
        MenuHide();
        return true;
    }
    return false;
}

void MenuSettings::CollectionSceneLoad() {
    // The flags live in StateManager and outlast the scene, so the panel is closed first;
    // otherwise the next start of the menu would find it marked as open. This also allows the
    // pointer again.
    MenuHide();
    LanguageMenuHide();
    SettingsMenuHide();
    ClickFeedback(soundPlayer, _vibrationService);
    World::Current().LoadScene(SceneIndex::Collection);
}

// ---------------------------------------------------------------- switches

void MenuSettings::UpdateCrosses() {
    // A cross marks a switch that is off, hence the negation.
    SetActive(crossSound, !stateManager->menuSound());
    SetActive(crossVibration, !stateManager->menuVibration());
    SetActive(crossMusic, !stateManager->menuMusic());
    SetActive(crossVoice, !stateManager->menuVoice());
    SetActive(crossTapDraw, !stateManager->menuTapDraw());
}

// Called last by each switch, so the feedback follows the new setting and Save stores it straight
// away.
void MenuSettings::AfterSwitch() {
    // Turning sound on is heard, turning it off is not; likewise the vibration.
    PlayUnderSoundSwitch(soundPlayer, Sound::switching);
    ShortVibrate(_vibrationService);
    stateManager->Save();
}

void MenuSettings::SwitchSound() {
    // The call flips the stored switch and returns its new state; the cross shows the opposite.
    const bool on = stateManager->SwitchSound();
    SetActive(crossSound, !on);
    // Speech already under way has to be stopped too; SwitchVoice does the same when the voice
    // goes off.
    if (!on) Narrator::Instance().Stop();
    AfterSwitch();
}

void MenuSettings::SwitchVibration() {
    const bool on = stateManager->SwitchVibration();
    SetActive(crossVibration, !on);
    AfterSwitch();
}

void MenuSettings::SwitchMusic() {
    const bool on = stateManager->SwitchMusic();
    SetActive(crossMusic, !on);
    AfterSwitch();
}

void MenuSettings::SwitchVoice() {
    const bool on = stateManager->SwitchVoice();
    SetActive(crossVoice, !on);
    if (!on) Narrator::Instance().Stop();
    AfterSwitch();
}

void MenuSettings::SwitchTapDraw() {
    const bool on = stateManager->SwitchTapDraw();
    SetActive(crossTapDraw, !on);
    AfterSwitch();
}

// ---------------------------------------------------------------- languages

void MenuSettings::SelectLanguage(Languages language) {
    // Set before SetLanguage, whose text update reads the language from StateManager; the locale
    // code alone would leave the old words in place.
    stateManager->language = language;
    SetLanguage(LocaleCode(language));
}

// Selects the locale first, then refreshes the word-table texts directly instead of relying on
// OnLanguageChanged alone, and saves the choice.
void MenuSettings::SetLanguage(const std::string& languageKey) {
    SetLanguage(GetLocale(languageKey));
    MenuTextUpdate();
    if (scriptForUpdateText) scriptForUpdateText->TextUpdate();
    PlayUnderSoundSwitch(soundPlayer, Sound::switching);
    ShortVibrate(_vibrationService);
    stateManager->Save();
}

void MenuSettings::SetLanguage(const Locale* locale) { LocalizationManager::SetLanguage(locale); }

const Locale* MenuSettings::GetLocale(const std::string& localeCode) { return LocalizationManager::GetLocale(localeCode); }

// Changes only the language of the word tables; unlike SelectLanguage it leaves
// LocalizationManager's locale as it was.
void MenuSettings::LanguageOn(Languages language) {
    stateManager->language = language;
    MenuTextUpdate();
    if (scriptForUpdateText) scriptForUpdateText->TextUpdate();
    PlayUnderSoundSwitch(soundPlayer, Sound::switching);
    ShortVibrate(_vibrationService);
    stateManager->Save();
}

int MenuSettings::EntrySizeFor(Languages language, const std::string& text) {
    size_t letters = 0;
    // Counts characters, not bytes: a Cyrillic word of 9 letters takes 18 bytes but counts as 9,
    // because continuation bytes have the form 10xxxxxx.
    for (unsigned char c : text) letters += (c & 0xC0) != 0x80;  // UTF-8 lead bytes
    // A short word keeps the Latin size in any script; only a longer one gets the size chosen for
    // its language.
    return letters <= kLatinSizeLetters ? kEntrySizeLatin : ScriptSize(language, kEntrySizeLatin, kEntrySizeCyrillic);
}

void MenuSettings::MenuTextUpdate() {
    const Languages lang = stateManager->language;
    auto set = [&](const Handle<TextLabel>& label, Words w) {
        if (TextLabel* t = label.Get()) t->SetText(languagesLoader->Word(lang, w));
    };
    set(textCollection, Words::collection);
    set(textSettings, Words::settings);
    set(textLanguages, Words::language);
    set(textSettingsTitle, Words::settings);
    set(textLanguagesTitle, Words::language);
    // Must follow the word updates above, since the size depends on the text each label now holds.
    // The two titles are not resized.
    for (TextLabel* t : {textCollection.Get(), textSettings.Get(), textLanguages.Get()})
        if (t) t->SetFontSize(static_cast<float>(EntrySizeFor(lang, t->Text())));
    const auto& rows = LanguageTable::Current().Rows();
    // Stops at the shorter of the two lists: with 3 labels and 2 rows, the third label keeps its
    // text.
    for (size_t i = 0; i < languageTexts.size() && i < rows.size(); ++i)
        if (TextLabel* t = languageTexts[i].Get()) t->SetText(rows[i].name);
    // Each mark is set on or off, so the previous language's mark goes out in the same pass.
    for (size_t i = 0; i < languageMarks.size(); ++i) SetActive(languageMarks[i], static_cast<size_t>(lang) == i);
}

void MenuSettings::OnLanguageChangedHandler() {
    // Uses the language stored in StateManager; the newly selected locale is only logged.
    MenuTextUpdate();
    Log::Info("OnLanguageChangedHandler: " + LocalizationManager::SelectedLocaleCode());
}
