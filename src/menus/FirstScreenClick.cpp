#include "menus/FirstScreenClick.h"

#include "content/CompositionsLoader.h"
#include "drawing/FieldEventManager.h"
#include "localization/LanguagesLoader.h"
#include "localization/LocalizationManager.h"
#include "menus/ButtonFeedback.h"
#include "menus/FirstStart.h"
#include "model/Config.h"
#include "model/LanguageTable.h"
#include "model/SceneIndex.h"
#include "model/StateManager.h"
#include "platform/Container.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Preferences.h"
#include "platform/TextLabel.h"
#include "platform/World.h"

FirstScreenClick::FirstScreenClick()
    : stateManager(StateManager::GetInstance()), languagesLoader(LanguagesLoader::GetInstance()) {}

void FirstScreenClick::Construct(std::shared_ptr<IVibrationService> vibrationService) {
    _vibrationService = std::move(vibrationService);
}

void FirstScreenClick::InjectFrom(Container& c) { Construct(c.Resolve<IVibrationService>()); }

void FirstScreenClick::Start() {
    LocalizationManager::OnLanguageChanged.Subscribe(this, [this] { LanguageChangedHandler(); });

    // The key is written when the overlay is first shown, not when it is finished: closing the
    // game during the onboarding does not bring it back. A first menu that a game opened on a
    // level leaves unseen decides nothing.
    const bool unseen = stateManager->levelAtStart && !stateManager->wasRun;
    if (Preferences::HasKey(wasOnboardingShowing)) {
        if (canvasOnboarding) canvasOnboarding->SetActive(false);
    } else if (!unseen) {
        Preferences::SetString(wasOnboardingShowing, kOnboardingShownValue);
    }

    Device::vSyncCount = 0;
    Device::targetFrameRate = 60;
    soundPlayer = stateManager->soundPlayer;

    if (stateManager->wasRun) return;

    // Once per process from here on.
    stateManager->jsonSavePath = Device::PersistentDataPath() + std::string(Config::FilePathSettings);
    if (compositionsLoader) compositionsLoader->GetMaxLevelsDrawing();
    else Log::Error("FirstScreenClick: no level loader in the scene; level counts stay 0");
    stateManager->PassedLevelsFill();
    if (StateManager::SaveFileExists()) stateManager->Load();
    languagesLoader->Load();
    stateManager->wasRun = true;
    if (saveNotice) saveNotice->SetActive(stateManager->SavingBlocked());
    // Asked again rather than remembered: a damaged file is moved aside by Load, and the game
    // then starts afresh from the device language and writes a new file.
    // A save that cannot be read is not this child's language either.
    if (!StateManager::SaveFileExists() || stateManager->SavingBlocked()) GetSystemLanguage();
    // The wait outlives this scene, which a game opened on a level leaves at once.
    if (FirstStart* first = FirstStart::Instance()) first->WaitForLocalization();
    else StartRoutine(LocalizationInitializeTestting());
}

void FirstScreenClick::OnDestroy() { LocalizationManager::OnLanguageChanged.Unsubscribe(this); }

void FirstScreenClick::GetSystemLanguage() {
    const LanguageTable& table = LanguageTable::Current();
    const LanguageRow* row = table.FindCode(Device::SystemLanguage());
    const Languages language = (row ? *row : table.Fallback()).value;
    LocalizationManager::SetLanguage(LocaleCode(language));
    stateManager->language = language;
    stateManager->Save();
}

Routine FirstScreenClick::LocalizationInitializeTestting() {
    co_await WaitUntil{[] { return LocalizationManager::InitializationDone(); }};
    stateManager->SetWasLozalozationInitialize();
}

int FirstScreenClick::CaptionSizeFor(const std::string& localeCode) {
    const LanguageTable& table = LanguageTable::Current();
    const LanguageRow* row = table.FindCode(localeCode);
    return ScriptSize((row ? *row : table.Fallback()).value, kCaptionSizeLatin, kCaptionSizeCyrillic);
}

void FirstScreenClick::TextUpdate() {
    const Languages lang = stateManager->language;
    for (size_t i = 0; i < textDifficulties.size(); ++i)
        if (TextLabel* t = textDifficulties[i].Get())
            t->SetText(languagesLoader->Word(lang, DifficultyOf(static_cast<Level>(i)).nameKey));
    if (textCaption) textCaption->SetText(languagesLoader->Word(lang, Words::gameName));
    const float size = static_cast<float>(ScriptSize(lang, kCaptionSizeLatin, kCaptionSizeCyrillic));
    for (const Handle<TextLabel>& t : textDifficulties)
        if (t) t->SetFontSize(size);
}

void FirstScreenClick::LanguageChangedHandler() {
    const std::string code = LocalizationManager::SelectedLocaleCode();
    Log::Info("Local: " + code);
    const float size = CaptionSizeFor(code);
    for (const Handle<TextLabel>& t : textDifficulties)
        if (t) t->SetFontSize(size);
}

void FirstScreenClick::SecondSceneLoad(Level level) {
    stateManager->level = level;
    stateManager->ownPicture.clear();
    ClickFeedback(soundPlayer, _vibrationService);
    World::Current().LoadScene(SceneIndex::LevelSelection);
}

void FirstScreenClick::TestAdShow() { FieldEventManager::SendOnTestShowAd(); }
