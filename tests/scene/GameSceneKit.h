#pragma once
// The real game scene, headless: scene 2 built by the game scene layout on a phone screen, a
// stand-in scene 1, services handed out through the scene-built hook as the service wiring
// does (a recording vibration service, the real ad policy over an ad network adapter whose
// outcomes the test controls), and pointer events one per frame at the pixels of grid nodes and
// controls, so everything travels the real input path.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "drawing/Drawing.h"
#include "drawing/FieldEventManager.h"
#include "field/FieldManager.h"
#include "layouts/GameSceneLayout.h"
#include "localization/LanguagesLoader.h"
#include "localization/LocalizationManager.h"
#include "model/Progress.h"
#include "model/SceneIndex.h"
#include "model/StateManager.h"
#include "model/TempFolder.h"
#include "platform/AudioOut.h"
#include "platform/Container.h"
#include "platform/Device.h"
#include "platform/LocalizationService.h"
#include "platform/RecordingAudioOut.h"
#include "platform/SceneDriver.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "scene/GameAction.h"
#include "services/AdsService.h"
#include "services/IAdsProvider.h"
#include "services/SceneInjector.h"
#include "widgets/SceneGlobals.h"
#include "SceneTestKit.h"
#include "platform/TablesReading.h"

namespace scene_test {

// An ad network adapter whose state the test sets and whose events the test raises.
struct FakeAdsProvider : Tavvik::Services::IAdsProvider {
    bool inited = true;
    bool loaded = false;
    int shown = 0, prepared = 0;
    bool IsProviderInited() const override { return inited; }
    bool IsInterstitialLoaded() const override { return loaded; }
    bool IsRewardedLoaded() const override { return false; }
    void Init() override { inited = true; }
    void ShowInterstitial() override {
        ++shown;
        loaded = false;
    }
    void ShowRewarded() override {}
    void PrepareInterstitial() override { ++prepared; }
    void PrepareRewarded() override {}
};

inline Composition LoadComposition(const std::string& resource) {
    auto text = Resources::LoadText(resource);
    Composition c;
    if (!text) return c;
    auto j = nlohmann::json::parse(*text);
    for (auto& task : j["tasks"]) {
        static const std::vector<std::string> words{"red", "orange", "yellow", "green", "cyan", "blue", "violet"};
        ColorIndex color = ColorIndex::Red;
        for (size_t i = 0; i < words.size(); ++i)
            if (task["color"] == words[i]) color = static_cast<ColorIndex>(i);
        auto& p = task["points"];
        c.push_back(Figure{color, {Line{{p[0]["x"].get<float>(), p[0]["y"].get<float>()},
                                        {p[1]["x"].get<float>(), p[1]["y"].get<float>()},
                                        p[0]["name"], p[1]["name"]}}});
    }
    return c;
}

struct GameSceneTest : ::testing::Test {
    std::unique_ptr<World> world;
    TempFolder data;
    Container services;
    std::shared_ptr<RecordingVibration> vibration = std::make_shared<RecordingVibration>();
    std::shared_ptr<FakeAdsProvider> ads = std::make_shared<FakeAdsProvider>();
    std::shared_ptr<Tavvik::Services::AdsService> adsService;
    std::shared_ptr<RecordingAudioOut> audio = std::make_shared<RecordingAudioOut>();
    StateManager* state = StateManager::GetInstance();
    Vector2 screen{1080, 1920};
    int picked = -1;  // the colour button last tapped in this scene

    void SetUp() override {
        scene_globals::Fresh(audio);
        Device::SetPersistentDataPath(data.Path());
        Device::SetReachabilityOverride(1);
        state->jsonSavePath = StateManager::SaveFilePath();
        // What the main menu's first start sets up.
        state->maxLevelDrawing = LevelDrawing{30, 50, 117};
        state->PassedLevelsFill();
        LanguagesLoader::GetInstance()->Load();
        localization_test::FreshTables().Initialize();
        LocalizationManager::InitializationDone();
        // Every draw passes: the again, next and home buttons ask with probability 100.
        adsService = std::make_shared<Tavvik::Services::AdsService>(ads, [] {
            return Tavvik::Services::AdsService::UniformInt([](int lo, int) { return lo; });
        });
        adsService->Init();
        services.BindInstance<IVibrationService>(vibration);
        services.BindInstance<Tavvik::Services::IAdsProvider>(ads);
        services.BindInstance<Tavvik::Services::IAdsService>(adsService);
    }
    void TearDown() override {
        world.reset();
        // A language chosen in a test stays with the service otherwise.
        localization_test::FreshTables();
        scene_globals::Restore();
        Device::SetPersistentDataPath("");
        Device::SetReachabilityOverride(-1);
    }

    // Opens level `number` of `level` the way the level selection does.
    void Open(Level level, int number) {
        state->level = level;
        state->levelDrawing[level] = number;
        state->currentCollectionIndexes[static_cast<size_t>(LevelIndex(level))] = number;
        world.reset();  // one world at a time: the current one is process-wide
        world = std::make_unique<World>();
        world->SetScreenSize(screen);
        Device::SetScreenSize(screen);
        world->RegisterScene(2, [](World& w, Node* root) { game_scene::BuildGameScene(w, root); });
        world->RegisterScene(1, [](World&, Node* root) { root->AddChild("LevelSelectionStandIn"); });
        world->onSceneBuilt = [this](int, Node* root) { InjectScene(services, root); };
        world->LoadSceneNow(SceneIndex::GameField);
        picked = -1;
        Frames(2);
    }

    // --- time and input ---
    void Frames(int n = 1) { scene_drive::Frames(*world, n); }
    void Seconds(float s) { scene_drive::Seconds(*world, s); }
    void Send(InputEvent::Type type, Vector2 px) { scene_drive::Pointer(*world, type, px); }
    void TapAt(Vector2 px) { scene_drive::TapAt(*world, px); }
    // A tap on the centre of the active control with this name.
    void Click(const std::string& name) {
        ASSERT_TRUE(scene_drive::TapNode(*world, name)) << name << " is not on screen";
    }
    Node* Active(const std::string& name) const { return world->FindActive(name); }

    // --- the field ---
    FieldManager* Field() const { return world->SceneRoot()->GetComponentInChildren<FieldManager>(true); }
    Drawing* DrawingEngine() const { return world->SceneRoot()->GetComponentInChildren<Drawing>(true); }
    GameAction* Action() const { return world->SceneRoot()->GetComponentInChildren<GameAction>(true); }
    Vector2 Px(float gx, float gy) const {
        return world->MainCamera().WorldToScreenPoint(Field()->PositionByLevel(state->level, gx, gy)).xy();
    }
    void TapGrid(float gx, float gy) { TapAt(Px(gx, gy)); }
    // One line as a child draws it: the colour, tap A, tap B, drag from A to B.
    void DrawLine(ColorIndex color, const Line& line) {
        if (picked != static_cast<int>(color)) {
            Click("Button_" + std::to_string(static_cast<int>(color)));
            picked = static_cast<int>(color);
        }
        TapGrid(line.pointA.x, line.pointA.y);
        TapGrid(line.pointB.x, line.pointB.y);
        Send(InputEvent::Type::Down, Px(line.pointA.x, line.pointA.y));
        Send(InputEvent::Type::Move, Px((line.pointA.x + line.pointB.x) / 2, (line.pointA.y + line.pointB.y) / 2));
        Send(InputEvent::Type::Move, Px(line.pointB.x, line.pointB.y));
        Send(InputEvent::Type::Up, Px(line.pointB.x, line.pointB.y));
    }
    // Draws line `index` (in drawing order) of the open picture.
    void DrawLineAt(int index) {
        int i = 0;
        for (const Figure& f : state->currentComposition)
            for (const Line& l : f.lines)
                if (i++ == index) {
                    const Line copy = l;
                    DrawLine(f.colorIndex, copy);
                    return;
                }
        FAIL() << "no line " << index;
    }
    // Draws the first `count` lines of the open picture (all of them when count < 0).
    void DrawLines(int count = -1) {
        const Composition picture = state->currentComposition;
        int drawn = 0;
        for (const Figure& f : picture)
            for (const Line& l : f.lines) {
                if (count >= 0 && drawn == count) return;
                DrawLine(f.colorIndex, l);
                ++drawn;
            }
    }
    int ProgressCount() const { return Progress::Instance() ? Progress::Instance()->ProgressCount() : -1; }
    nlohmann::json Saved() const { return nlohmann::json::parse(TempFolder::ReadAll(state->jsonSavePath)); }
};

// A resource root with the game's resources and some level files replaced, for pictures of a
// size no shipped level has.
struct ResourceOverlay {
    TempFolder root;
    std::string original = Resources::Root();
    ResourceOverlay() {
        namespace fs = std::filesystem;
        for (auto& entry : fs::directory_iterator(original))
            if (entry.path().filename() != "PointSourceJsons")
                fs::create_directory_symlink(entry.path(), fs::path(root.Path()) / entry.path().filename());
        for (const char* level : {"Easy", "Medium", "Hard"}) {
            fs::create_directories(fs::path(root.Path()) / "PointSourceJsons" / level);
            for (auto& f : fs::directory_iterator(fs::path(original) / "PointSourceJsons" / level))
                fs::create_symlink(f.path(), fs::path(root.Path()) / "PointSourceJsons" / level / f.path().filename());
        }
        Resources::SetRoot(root.Path());
    }
    ~ResourceOverlay() { Resources::SetRoot(original); }
    // Replaces one level file with `lines` blue lines.
    void WriteLevel(const std::string& level, int number, int lines) {
        Composition picture;
        for (int i = 0; i < lines; ++i) {
            const float x = static_cast<float>(i % 10);
            picture.push_back(Figure{ColorIndex::Blue, {Line{{x, 1}, {x + 1, 9}, "A", "B"}}});
        }
        WriteLevel(level, number, picture, "0..10");
    }
    // Replaces one level file with `picture`, one task per line (a level file's figures have one
    // line each).
    void WriteLevel(const std::string& level, int number, const Composition& picture, const std::string& areaSize) {
        namespace fs = std::filesystem;
        static const char* const kWords[] = {"red", "orange", "yellow", "green", "cyan", "blue", "violet"};
        nlohmann::json tasks = nlohmann::json::array();
        for (const Figure& f : picture)
            for (const Line& l : f.lines)
                tasks.push_back({{"color", kWords[static_cast<int>(f.colorIndex)]},
                                 {"points",
                                  {{{"name", l.nameA}, {"x", static_cast<int>(l.pointA.x)}, {"y", static_cast<int>(l.pointA.y)}},
                                   {{"name", l.nameB}, {"x", static_cast<int>(l.pointB.x)}, {"y", static_cast<int>(l.pointB.y)}}}}});
        const fs::path file = fs::path(root.Path()) / "PointSourceJsons" / level / ("gc_level" + std::to_string(number) + ".json");
        fs::remove(file);
        std::ofstream(file) << nlohmann::json{{"area_size", areaSize}, {"title", "Test"}, {"tasks", tasks}}.dump();
    }
};

}  // namespace scene_test
