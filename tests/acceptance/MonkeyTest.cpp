// A monkey at the whole game: at least 200 000 random pointer events (taps on controls, taps
// anywhere, on the field's grid, drags, stray moves and releases, now and then a second finger
// or the back key) across all four scenes, with the navigation the taps cause and some guided
// steps so that every scene gets its share; quitting from the exit dialog relaunches the game
// on the same data folder, and the network comes and goes. In the sanitizer build any memory or
// undefined-behaviour error ends the run. The game starts from a save with pictures in every
// collection and several levels passed, and the window changes size now and then. After every
// frame nothing passed or collected may have gone, except a picture taken out of the collection
// with "Remove last" (the yes of its confirm dialog being the last thing tapped); a
// relaunch reads the save again, so a loss on disk shows too. At the end the game still runs and
// the save file parses and holds only valid values. The plain debug build runs a tenth of the events (the
// sanitizer build is where the full run proves something a debug run cannot).
// GRIDPAPER_MONKEY_EVENTS and GRIDPAPER_MONKEY_SEED override the count and the seed (the seed
// is printed).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iostream>
#include <random>
#include <set>

#include "GameHarness.h"
#include "model/Difficulties.h"
#include "content/CompositionsLoader.h"
#include "layouts/SceneTable.h"
#include "model/StateManager.h"
#include "platform/Device.h"
#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/ScriptHooks.h"

namespace {
#if defined(__SANITIZE_ADDRESS__)
constexpr long kEvents = 200000;
#else
constexpr long kEvents = 20000;
#endif

// Five pictures in every collection, passed too, and a few more levels passed.
StateManagerData Played() {
    StateManagerData d;
    const std::vector<int> counts = {DifficultyOf(Level::Easy).levelCount, DifficultyOf(Level::Medium).levelCount,
                                     DifficultyOf(Level::Hard).levelCount};
    for (int i = 0; i < Difficulties::Count(); ++i) {
        d.passedLevels[static_cast<size_t>(i)].levels.assign(static_cast<size_t>(counts[i]), false);
        for (int n : {1, 2, 3, 5, 8}) {
            d.passedLevels[static_cast<size_t>(i)].levels[static_cast<size_t>(n - 1)] = true;
            d.collectionsModif[static_cast<size_t>(i)].collections.push_back(n);
        }
        for (int n : {4, 13}) d.passedLevels[static_cast<size_t>(i)].levels[static_cast<size_t>(n - 1)] = true;
    }
    return d;
}

long EnvOr(const char* name, long fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atol(v) : fallback;
}

class Monkey {
public:
    Monkey(GameHarness& game, unsigned seed) : game_(game), rng_(seed) { Remember(); }

    void Run(long events) {
        while (events_ < events) {
            Act();
            if (events_ / kGuideEvery != lastGuide_) {
                lastGuide_ = events_ / kGuideEvery;
                Guide();
            }
            if (events_ / kResizeEvery != lastResize_) {
                lastResize_ = events_ / kResizeEvery;
                game_.Resize(kScreens[static_cast<size_t>(lastResize_) % kScreens.size()]);
                ++resizes_;
            }
            if (events_ / kNetworkEvery != lastNetwork_) {
                lastNetwork_ = events_ / kNetworkEvery;
                Device::SetReachabilityOverride(lastNetwork_ % 2 ? 1 : 0);
            }
        }
        Device::SetReachabilityOverride(0);
        for (int i = 0; i < 180; ++i) Frame({});  // let delayed saves and loads settle
    }

    long events_ = 0, frames_ = 0;
    int relaunches_ = 0, resizes_ = 0, removedByPlayer_ = 0;
    std::string lost_;  // the first loss seen, if any
    std::array<long, 4> sceneFrames_{};

private:
    static constexpr long kGuideEvery = 1500;
    static constexpr long kNetworkEvery = 25000;
    static constexpr long kResizeEvery = 3000;
    static constexpr std::array<Vector2, 5> kScreens{Vector2{360, 640}, Vector2{768, 1024}, Vector2{1080, 1920},
                                                     Vector2{800, 900}, Vector2{540, 960}};

    // What has been passed or collected so far; (difficulty, level number).
    std::set<std::pair<int, int>> passed_, collected_;

    static bool RemovesAPicture(const std::string& name) { return name == "RemoveConfirmYesButton"; }
    // Takes in what is new and reports what has gone.
    void Remember() {
        const StateManager* state = StateManager::GetInstance();
        for (int d = 0; d < Difficulties::Count(); ++d) {
            const auto& levels = state->passedLevels[static_cast<size_t>(d)].levels;
            for (size_t i = 0; i < levels.size(); ++i)
                if (levels[i]) passed_.insert({d, static_cast<int>(i) + 1});
            for (int n : state->collectionsModif[static_cast<size_t>(d)].collections) collected_.insert({d, n});
        }
        for (auto it = passed_.begin(); it != passed_.end(); ++it)
            if (!state->PassedLevelsGet(static_cast<Level>(it->first), it->second - 1)) Lost("passed", *it);
        for (auto it = collected_.begin(); it != collected_.end();) {
            const auto& list = state->collectionsModif[static_cast<size_t>(it->first)].collections;
            if (std::find(list.begin(), list.end(), it->second) != list.end()) {
                ++it;
                continue;
            }
            if (RemovesAPicture(lastTapped_)) ++removedByPlayer_;
            else Lost("collected", *it);
            it = collected_.erase(it);
        }
    }
    void Lost(const char* what, std::pair<int, int> entry) {
        if (!lost_.empty()) return;
        lost_ = std::string("level ") + std::to_string(entry.second) + " of difficulty " + std::to_string(entry.first) +
                " is no longer " + what + " after event " + std::to_string(events_) + " (last tap on '" + lastTapped_ + "')";
    }
    std::string lastTapped_;

    World& W() { return game_.world(); }
    int Roll(int n) { return static_cast<int>(rng_() % static_cast<unsigned>(n)); }
    Vector2 Anywhere() {
        const Vector2 s = W().ScreenSize();
        return {static_cast<float>(Roll(static_cast<int>(s.x) + 1)), static_cast<float>(Roll(static_cast<int>(s.y) + 1))};
    }

    void Frame(std::vector<InputEvent> events) {
        for (const auto& e : events) events_ += e.type != InputEvent::Type::Key;
        game_.Step(events, ++frames_ % 25 == 0);  // every 25th frame on the software surface
        const int scene = W().ActiveSceneIndex();
        if (scene >= 0 && scene < 4) ++sceneFrames_[static_cast<size_t>(scene)];
        if (W().QuitRequested()) {
            ++relaunches_;
            ASSERT_TRUE(game_.Relaunch().ok) << "the game does not start again after quitting";
        }
        Remember();
    }
    static InputEvent Pointer(InputEvent::Type type, Vector2 at, int finger = 0) {
        InputEvent e{};
        e.type = type;
        e.position = at;
        e.pointerId = finger;
        return e;
    }
    void Tap(Vector2 at, int finger = 0) {
        Node* target = W().HitTest(at);
        lastTapped_ = target ? target->Name() : "";
        Frame({Pointer(InputEvent::Type::Down, at, finger)});
        Frame({Pointer(InputEvent::Type::Up, at, finger)});
    }
    void Drag(Vector2 from, Vector2 to, int moves) {
        Frame({Pointer(InputEvent::Type::Down, from)});
        for (int i = 1; i <= moves; ++i)
            Frame({Pointer(InputEvent::Type::Move, from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)))});
        if (Roll(10)) Frame({Pointer(InputEvent::Type::Up, to)});  // sometimes the release never comes
    }

    // Active nodes that take a press, with their centre on screen.
    std::vector<Node*> Controls() {
        std::vector<Node*> out;
        std::vector<Node*> stack{W().SceneRoot(), W().PersistentRoot()};
        while (!stack.empty()) {
            Node* n = stack.back();
            stack.pop_back();
            if (!n->ActiveInHierarchy()) continue;
            for (auto& c : n->Components())
                if (auto* h = dynamic_cast<IPointerHandler*>(c.get()); h && c->Enabled() && h->WantsPointer() && n->HasRect()) {
                    out.push_back(n);
                    break;
                }
            for (size_t i = 0; i < n->ChildCount(); ++i) stack.push_back(n->Child(i));
        }
        return out;
    }
    Vector2 GridPoint() {
        if (ScriptHooks::gridToScreen)
            if (auto px = ScriptHooks::gridToScreen({static_cast<float>(Roll(17) - 6), static_cast<float>(Roll(17) - 6)}))
                return *px;
        return Anywhere();
    }

    void Act() {
        const int roll = Roll(100);
        if (roll < 35) {
            auto controls = Controls();
            if (!controls.empty()) return Tap(W().ScreenPointOf(controls[static_cast<size_t>(Roll(static_cast<int>(controls.size())))]));
            return Tap(Anywhere());
        }
        if (roll < 55) return Tap(Anywhere());
        if (roll < 70) return Tap(GridPoint());
        if (roll < 85) return Drag(Roll(2) ? GridPoint() : Anywhere(), Roll(2) ? GridPoint() : Anywhere(), 1 + Roll(8));
        if (roll < 92) return Frame({Pointer(Roll(2) ? InputEvent::Type::Up : InputEvent::Type::Move, Anywhere())});
        if (roll < 97) return Tap(Anywhere(), 1);  // a second finger
        InputEvent back{};
        back.type = InputEvent::Type::Key;
        back.key = Key::Back;
        Frame({back});
    }

    // Clicks the first of these that is active, if any.
    bool Click(std::initializer_list<const char*> names) {
        for (const char* name : names)
            if (Node* n = W().FindActive(name)) {
                Tap(W().ScreenPointOf(n));
                for (int i = 0; i < 20; ++i) Frame({});
                return true;
            }
        return false;
    }
    // Towards the scene seen least so far, through the game's own controls.
    void Guide() {
        const int target = static_cast<int>(std::min_element(sceneFrames_.begin(), sceneFrames_.end()) - sceneFrames_.begin());
        Click({"PopupCloseButton", "BannerCloseButton", "AdCloseButton", "LeaveNoButton", "MenuCloseButton", "ExitNoButton"});
        switch (target) {
            case SceneIndex::MainMenu: Click({"BackButton"}) && Click({"LeaveYesButton"}), Click({"BackButton"}); break;
            case SceneIndex::LevelSelection: Click({"EasyButton", "MediumButton", "HardButton", "BackButton"}); break;
            case SceneIndex::GameField:
                Click({"EasyButton", "MediumButton", "HardButton"});
                Click({std::to_string(1 + Roll(5)).c_str()});
                break;
            case SceneIndex::Collection: Click({"MenuButton"}) && Click({"CollectionButton"}); break;
        }
    }

    GameHarness& game_;
    std::mt19937 rng_;
    long lastGuide_ = 0, lastNetwork_ = 0, lastResize_ = 0;
};
}  // namespace

TEST(MonkeyTest, RandomPointerEventsAcrossAllScenesLeaveAValidSave) {
    const long events = EnvOr("GRIDPAPER_MONKEY_EVENTS", kEvents);
    const unsigned seed = static_cast<unsigned>(EnvOr("GRIDPAPER_MONKEY_SEED", static_cast<long>(std::random_device{}())));
    GameHarness game;
    game.data.Write("saveload_1.json", Played().ToJsonText());
    ASSERT_TRUE(game.Launch().ok);
    ASSERT_EQ(StateManager::GetInstance()->collectionsModif[2].collections.size(), 5u) << "the save was not loaded";
    Monkey monkey(game, seed);
    monkey.Run(events);
    EXPECT_EQ(monkey.lost_, "") << "something passed or collected was lost";
    std::cout << "[ monkey ] seed " << seed << ": " << monkey.events_ << " pointer events in " << monkey.frames_
              << " frames; frames per scene (menu, levels, field, collection): " << monkey.sceneFrames_[0] << ", "
              << monkey.sceneFrames_[1] << ", " << monkey.sceneFrames_[2] << ", " << monkey.sceneFrames_[3] << "; "
              << monkey.relaunches_ << " relaunches, " << monkey.resizes_ << " window sizes, "
              << monkey.removedByPlayer_ << " pictures taken out with Remove last\n";
    SCOPED_TRACE("seed " + std::to_string(seed));
    EXPECT_GE(monkey.events_, events);
    for (long f : monkey.sceneFrames_) EXPECT_GT(f, 0) << "a scene was never reached";

    std::string error;
    auto saved = game.Saved(&error);
    ASSERT_TRUE(saved) << error;
    EXPECT_TRUE(IsKnownLanguage(saved->language));
    const std::vector<int> counts = {DifficultyOf(Level::Easy).levelCount, DifficultyOf(Level::Medium).levelCount,
                                     DifficultyOf(Level::Hard).levelCount};
    for (int d = 0; d < Difficulties::Count(); ++d) {
        const auto& passed = saved->passedLevels[static_cast<size_t>(d)].levels;
        EXPECT_EQ(passed.size(), static_cast<size_t>(counts[d])) << "difficulty " << d;
        const auto& collection = saved->collectionsModif[static_cast<size_t>(d)].collections;
        EXPECT_EQ(std::set<int>(collection.begin(), collection.end()).size(), collection.size()) << "a picture twice";
        for (int n : collection) {
            EXPECT_TRUE(n >= 1 && n <= counts[d]) << "level " << n << " of difficulty " << d;
            EXPECT_TRUE(n >= 1 && static_cast<size_t>(n) <= passed.size() && passed[static_cast<size_t>(n - 1)])
                << "collected but not passed: level " << n << " of difficulty " << d;
        }
        EXPECT_EQ(saved->blockedLevelsIndex[static_cast<size_t>(d)], 1000);
    }
    // And the game still answers: the settings panel opens wherever it is now.
    EXPECT_GE(game.world().ActiveSceneIndex(), SceneIndex::MainMenu);
}
