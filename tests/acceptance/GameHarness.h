#pragma once
// The whole game in the test process, started as the headless binary starts it (services,
// scene table, scene 0), on a phone-sized screen with a fresh data folder, offline (so the
// congratulation buttons show a promotion banner instead of an ad), in English. Input goes
// through the script reader or straight to the frame loop and the real input routing; frames
// are drawn on a backend that keeps no pixels unless the software surface is asked for.
// Relaunch() is a later start of the game on the same data folder, as a new process would be.
// Used by the play-through and the monkey test.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/ScriptRunner.h"
#include "model/StateManagerData.h"
#include "model/TempFolder.h"
#include "platform/AudioOut.h"
#include "platform/Container.h"
#include "platform/RenderBackend.h"
#include "platform/World.h"

class SoftwareRenderBackend;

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

    // Scene 0 as the binary opens it, past the onboarding when it shows.
    ScriptResult Launch();
    // Ends this run and starts the game again on the same data folder.
    ScriptResult Relaunch();
    ScriptResult Run(const std::string& script);
    // One frame with these events; drawn on the software surface when `pixels`.
    void Step(const std::vector<InputEvent>& events, bool pixels = false);
    void Frames(int n);
    // The window resized to `screen` pixels, as the window's resize event does.
    void Resize(Vector2 screen);
    Node* Active(const std::string& name) { return world().FindActive(name); }

    World& world() { return session_->world; }
    // The save file as it is on disk, read strictly; nothing when missing or unreadable.
    std::optional<StateManagerData> Saved(std::string* error = nullptr) const;
    std::string SavePath() const { return data.File("saveload_1.json"); }

    TempFolder data;
    std::shared_ptr<ClipCounter> audio = std::make_shared<ClipCounter>();

private:
    struct Session {
        World world;
        Container container;  // this run's own service instances
    };
    void Fresh();

    Vector2 screen_;
    NullRenderBackend null_;
    std::unique_ptr<SoftwareRenderBackend> pixels_;
    std::unique_ptr<Session> session_;
};
