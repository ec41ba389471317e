#pragma once
// The game as the headless binary runs it, for benchmarks: software surface of the given size,
// services, scene table, scene 0 past the first-launch onboarding, a throw-away data folder,
// offline, English. Scripts run through the real input routing, one drawn frame per step.
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/ScriptRunner.h"
#include "layouts/SceneTable.h"
#include "localization/LanguagesLoader.h"
#include "model/StateManager.h"
#include "platform/Container.h"
#include "platform/Device.h"
#include "platform/LocalizationService.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/World.h"
#include "platform/headless/HeadlessLoop.h"
#include "services/ServiceWiring.h"

class GameOnScreen {
public:
    explicit GameOnScreen(Vector2 size) {
        Log::SetQuiet(true);
        *StateManager::GetInstance() = StateManager{};
        *LanguagesLoader::GetInstance() = LanguagesLoader{};
        // The tables are read at once, so every run measures the same frames.
        LocalizationService::Replace(std::make_unique<LocalizationService>([](std::function<void()> read) {
            read();
            return std::thread();
        }));
        data_ = std::filesystem::temp_directory_path() / ("gridpaper-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(data_);
        Device::SetHeadless(true);
        Device::SetReachabilityOverride(0);
        Device::SetSystemLanguage("en");
        Device::SetPersistentDataPath(data_.string());
        Preferences::Reload();
        Preferences::SetString("was_onboarding_showing_0", "onBoarding_was_show");
        loop = HeadlessLoop::Create(world, size);
        InstallServices(world, container);
        RegisterScenes(world);
        world.LoadSceneNow(SceneIndex::MainMenu);
        loop->Step();
        loop->RunFrames(60);
    }
    ~GameOnScreen() {
        std::error_code ec;
        std::filesystem::remove_all(data_, ec);
    }

    // Runs a script; returns its failure, or an empty text.
    std::string Run(const std::string& script) {
        ScriptHost host;
        host.world = &world;
        host.step = [this](const std::vector<InputEvent>& input) { loop->Step(input); };
        host.screenshot = [this](const std::string& path) { return loop->Screenshot(path); };
        ScriptResult r = ScriptRunner::Run(script, host);
        return r.ok ? std::string() : r.Describe();
    }

    World world;
    Container container;
    std::unique_ptr<HeadlessLoop> loop;

private:
    std::filesystem::path data_;
};
