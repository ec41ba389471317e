#pragma once
// The whole game in the test process, started as the headless binary starts it (services,
// scene table, scene 0), on a phone-sized screen with a fresh data folder, offline (so the
// congratulation buttons show a promotion banner instead of an ad), in English. Input goes
// through the script reader and the real input routing; frames are drawn on a backend that
// keeps no pixels, so a long play-through stays fast. Used by the play-through and the faults.
#include <memory>
#include <optional>
#include <string>

#include "app/ScriptRunner.h"
#include "model/StateManagerData.h"
#include "model/TempFolder.h"
#include "platform/AudioOut.h"
#include "platform/Container.h"
#include "platform/RenderBackend.h"
#include "platform/World.h"

// Counts the clips played, by file name.
struct ClipCounter : AudioOut {
    std::vector<std::string> clips;
    std::vector<int> plays;
    int LoadClip(const std::string& path) override;
    void Play(int clip, float) override;
    bool Available() const override { return true; }
    int Played(const std::string& name) const;  // plays of clips whose path contains `name`
};

class GameHarness {
public:
    explicit GameHarness(Vector2 screen = {540, 960});
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // Scene 0 as the binary opens it, past the first-launch onboarding.
    ScriptResult Launch();
    ScriptResult Run(const std::string& script);
    void Frames(int n);
    Node* Active(const std::string& name) { return world.FindActive(name); }

    // The save file as it is on disk, read strictly; nothing when missing or unreadable.
    std::optional<StateManagerData> Saved(std::string* error = nullptr) const;
    std::string SavePath() const { return data.File("saveload_1.json"); }

    World world;
    Container container;  // this game's own service instances
    NullRenderBackend backend;
    TempFolder data;
    std::shared_ptr<ClipCounter> audio = std::make_shared<ClipCounter>();
};
