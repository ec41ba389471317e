#include "GameHarness.h"

#include "layouts/SceneTable.h"
#include "localization/LanguagesLoader.h"
#include "model/SaveFile.h"
#include "model/StateManager.h"
#include "platform/Device.h"
#include "platform/LocalizationService.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/headless/HeadlessLoop.h"
#include "platform/sdl/SoftwareRenderBackend.h"
#include "services/ServiceWiring.h"
#include "platform/TablesReading.h"

int ClipCounter::LoadClip(const std::string& path) {
    clips.push_back(path);
    plays.push_back(0);
    return static_cast<int>(clips.size()) - 1;
}

void ClipCounter::Play(int clip, float) {
    if (clip >= 0 && static_cast<size_t>(clip) < plays.size()) ++plays[static_cast<size_t>(clip)];
}

int ClipCounter::Played(const std::string& name) const {
    int n = 0;
    for (size_t i = 0; i < clips.size(); ++i) n += clips[i].find(name) != std::string::npos ? plays[i] : 0;
    return n;
}

GameHarness::GameHarness(Vector2 screen) : screen_(screen), null_(screen) {
    Log::SetQuiet(true);
    Log::ClearRecent();
    AudioOut::Install(audio);
    Fresh();
}

GameHarness::~GameHarness() {
    session_.reset();
    pixels_.reset();
    AudioOut::Install(std::make_shared<SilentAudioOut>());
    localization_test::FreshTables();
    *LanguagesLoader::GetInstance() = LanguagesLoader{};
    *StateManager::GetInstance() = StateManager{};
    Device::SetPersistentDataPath("");
    Device::SetSystemLanguage("");
    Device::SetReachabilityOverride(-1);
    Device::SetHeadless(false);
    Preferences::Reload();
    Log::SetQuiet(false);
}

// What a new process starts with: no state but the data folder.
void GameHarness::Fresh() {
    session_.reset();
    *StateManager::GetInstance() = StateManager{};
    *LanguagesLoader::GetInstance() = LanguagesLoader{};
    localization_test::FreshTables();
    // What the command line sets for: --headless --offline --system-language en --data-dir.
    Device::SetHeadless(true);
    Device::SetReachabilityOverride(0);
    Device::SetSystemLanguage("en");
    Device::SetPersistentDataPath(data.Path());
    Device::SetScreenSize(screen_);
    Preferences::Reload();
    session_ = std::make_unique<Session>();
    session_->world.SetScreenSize(screen_);
}

ScriptResult GameHarness::Launch() {
    // As the application's start: services, the scene table, scene 0.
    InstallServices(world(), session_->container);
    RegisterScenes(world());
    world().LoadSceneNow(SceneIndex::MainMenu);
    // The tables are read at once (see Fresh): game time runs far faster than real time, and a
    // worker thread would lift the covers at another frame on a busy machine.
    Frames(1);
    ScriptResult r = Run("wait 1\n");
    if (r.ok && Active("OnboardingStartButton")) r = Run("click OnboardingStartButton\nwait 0.5\n");
    return r;
}

ScriptResult GameHarness::Relaunch() {
    Fresh();
    return Launch();
}

ScriptResult GameHarness::Run(const std::string& script) { return ScriptRunner::Run(script, world(), null_); }

void GameHarness::Step(const std::vector<InputEvent>& events, bool pixels) {
    if (pixels && !pixels_) pixels_ = SoftwareRenderBackend::Create(screen_);
    RenderBackend* backend = pixels && pixels_ ? static_cast<RenderBackend*>(pixels_.get()) : &null_;
    world().RunFrame(HeadlessLoop::kFrameSeconds, events, backend);
}

void GameHarness::Resize(Vector2 screen) {
    screen_ = screen;
    null_ = NullRenderBackend(screen);
    pixels_.reset();  // made again at the new size when asked for
    Device::SetScreenSize(screen);
    InputEvent e{};
    e.type = InputEvent::Type::Resize;
    e.size = screen;
    Step({e});
}

void GameHarness::Frames(int n) {
    for (int i = 0; i < n; ++i) Step({});
}

std::optional<StateManagerData> GameHarness::Saved(std::string* error) const {
    auto text = SaveFile::Read(SavePath());
    if (!text) {
        if (error) *error = "no save file";
        return std::nullopt;
    }
    return StateManagerData::FromJsonText(*text, StateManagerData{}, error);
}
