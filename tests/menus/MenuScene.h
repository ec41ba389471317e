#pragma once
// The real scene table on a headless world: a phone-sized screen, a fresh data folder, the real
// vibration service over recording haptics, a recording audio output and the service injection
// the game does. Taps and drags go through the real input routing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

#include "audio/VibrationService.h"
#include "layouts/SceneTable.h"
#include "localization/LanguagesLoader.h"
#include "model/StateManager.h"
#include "model/TempFolder.h"
#include "platform/AdsSdk.h"
#include "platform/AnalyticsSdk.h"
#include "platform/AudioOut.h"
#include "platform/LocalAdNetwork.h"
#include "platform/LocalAnalytics.h"
#include "platform/MainThread.h"
#include "platform/Container.h"
#include "platform/Device.h"
#include "platform/Haptics.h"
#include "platform/LocalizationService.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/Preferences.h"
#include "platform/RecordingAudioOut.h"
#include "platform/SceneDriver.h"
#include "platform/TextLabel.h"
#include "platform/World.h"
#include "services/SceneInjector.h"
#include "platform/TablesReading.h"

namespace menus_test {

inline constexpr const char* kClick = "button_click";
inline constexpr const char* kSwitching = "switching";
inline constexpr const char* kMenuShow = "menu_show";

struct MenuScene : ::testing::Test {
    World world;
    TempFolder data;
    std::shared_ptr<RecordingAudioOut> audio = std::make_shared<RecordingAudioOut>();
    std::shared_ptr<RecordingHaptics> haptics = std::make_shared<RecordingHaptics>();
    Container container;
    StateManager* state = StateManager::GetInstance();

    void SetUp() override {
        Log::SetQuiet(true);
        Log::ClearRecent();
        *state = StateManager{};
        *LanguagesLoader::GetInstance() = LanguagesLoader{};
        localization_test::FreshTables();
        Device::SetPersistentDataPath(data.Path());
        Device::SetSystemLanguage("en");
        Preferences::Reload();
        AudioOut::Install(audio);
        container.BindInstance<IVibrationService>(std::make_shared<VibrationService>(haptics.get()));
        world.SetScreenSize({1080, 1920});
        world.onSceneBuilt = [this](int, Node* root) { InjectScene(container, root); };
        RegisterScenes(world);
    }
    void TearDown() override {
        // The first scene starts the ad network and the analytics check on worker threads;
        // they answer before the process may end.
        if (auto a = std::dynamic_pointer_cast<LocalAnalytics>(AnalyticsSdk::Shared())) a->WaitForChecks();
        if (auto n = std::dynamic_pointer_cast<LocalAdNetwork>(AdsSdk::Shared())) n->WaitForWorkers();
        MainThread::Reset();
        AudioOut::Install(std::make_shared<SilentAudioOut>());
        localization_test::FreshTables();
        *LanguagesLoader::GetInstance() = LanguagesLoader{};
        *state = StateManager{};
        Device::SetPersistentDataPath("");
        Device::SetSystemLanguage("");
        Preferences::Reload();
        Log::SetQuiet(false);
    }

    // Scene 0 as the application opens it, its first frame run.
    void Launch() {
        world.LoadSceneNow(SceneIndex::MainMenu);
        Frames(1);
    }
    // Lets the localization service finish and the waits on it resume.
    void FinishLocalization() {
        LocalizationService::Instance().Initialize();
        Frames(3);
    }
    // A later launch of the game with the same data folder: a new process has fresh state.
    void Relaunch() {
        *state = StateManager{};
        *LanguagesLoader::GetInstance() = LanguagesLoader{};
        localization_test::FreshTables();
        Preferences::Reload();
        Launch();
    }
    // First launch with the onboarding already seen, localization ready and the covers lifted.
    void LaunchPastOnboarding() {
        Preferences::SetString("was_onboarding_showing_0", "onBoarding_was_show");
        Launch();
        FinishLocalization();
        Seconds(0.25f);
    }

    void Frames(int n = 1) { scene_drive::Frames(world, n); }
    void Seconds(float s) { scene_drive::Seconds(world, s); }
    void Send(InputEvent e) { scene_drive::Frame(world, {e}); }
    void Pointer(InputEvent::Type type, Vector2 px) { scene_drive::Pointer(world, type, px); }
    void Key(int key) {
        InputEvent e{};
        e.type = InputEvent::Type::Key;
        e.key = key;
        Send(e);
    }
    void Wheel(Vector2 px, float amount) {
        InputEvent e{};
        e.type = InputEvent::Type::Wheel;
        e.position = px;
        e.wheel = amount;
        Send(e);
    }
    // A tap at the centre of the active node with this name, as a child's finger would.
    void Tap(const std::string& name) { ASSERT_TRUE(scene_drive::TapNode(world, name)) << name; }
    // Press at `from`, move in `steps` frames to `to`, release there.
    void Drag(Vector2 from, Vector2 to, int steps) {
        Pointer(InputEvent::Type::Down, from);
        for (int i = 1; i <= steps; ++i) Pointer(InputEvent::Type::Move, from + (to - from) * (float(i) / steps));
        Pointer(InputEvent::Type::Up, to);
    }
    // Tap, then let the scene load at the end of that frame and start on the next.
    void TapAndLoad(const std::string& name) {
        Tap(name);
        Frames(2);
    }

    Node* Active(const std::string& name) const { return world.FindActive(name); }
    bool Shown(const std::string& name) const { return Active(name) != nullptr; }
    TextLabel* Label(const std::string& name) const {
        Node* n = Active(name);
        return n ? n->GetComponent<TextLabel>() : nullptr;
    }
    // The text of a button's caption (a child named "Caption").
    std::string CaptionText(const std::string& button) const {
        Node* n = Active(button);
        Node* c = n ? n->Find("Caption") : nullptr;
        auto* t = c ? c->GetComponent<TextLabel>() : nullptr;
        return t ? t->Text() : "<no caption>";
    }
    float CaptionSize(const std::string& button) const {
        Node* n = Active(button);
        Node* c = n ? n->Find("Caption") : nullptr;
        auto* t = c ? c->GetComponent<TextLabel>() : nullptr;
        return t ? t->FontSize() : -1;
    }
    int Vibrations() const {
        int n = 0;
        for (const auto& c : haptics->calls) n += c == "Peek";
        return n;
    }
    std::string SavePath() const { return data.File("saveload_1.json"); }
    bool SaveExists() const { return std::filesystem::exists(SavePath()); }
    nlohmann::json Saved() const { return nlohmann::json::parse(TempFolder::ReadAll(SavePath())); }
    void WriteSave(const nlohmann::json& j) const { data.Write("saveload_1.json", j.dump(2)); }
    // A save file as the game writes it, with the given language and everything else fresh.
    static nlohmann::json FreshSave(int language) {
        nlohmann::json j;
        j["language"] = language;
        j["collectionsModif"] = nlohmann::json::array({{{"collections", nlohmann::json::array()}},
                                                       {{"collections", nlohmann::json::array()}},
                                                       {{"collections", nlohmann::json::array()}}});
        j["passedLevels"] = nlohmann::json::array({{{"levels", std::vector<bool>(30, false)}},
                                                   {{"levels", std::vector<bool>(50, false)}},
                                                   {{"levels", std::vector<bool>(117, false)}}});
        j["blockedLevelsIndex"] = {1000, 1000, 1000};
        j["menuSound"] = true;
        j["menuVibration"] = true;
        j["menuMusic"] = true;
        return j;
    }
    std::string Word(Languages lang, Words w) const { return LanguagesLoader::GetInstance()->Word(lang, w); }
};

}  // namespace menus_test
