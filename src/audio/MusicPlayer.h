#pragma once
// Background music: one looping piece per group of screens (the menus' theme, the drawing
// piece on the game field). It lives on the object that carries the sound player and survives
// scene loads, so a screen of the same group never restarts the piece. Every frame it compares
// the piece the current scene wants (and the music switch) with what plays: a change fades
// the old piece out and the new one in, about half a second in all. The fanfare and speech
// duck it for their length. Without an audio device every call is silent.
#include <array>
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/LifeToken.h"

class AudioOut;
class StateManager;

enum class MusicPiece { None = -1, Menu = 0, Field = 1 };
inline constexpr int kMusicPieceCount = 2;

class MusicPlayer : public ComponentT<MusicPlayer> {
public:
    MusicPlayer();

    // Set in the scene. audioSource: the output (the process-wide one when left empty).
    // piecePaths: the files in MusicPiece order. pieceOfScene: which piece a scene index plays.
    AudioOut* audioSource = nullptr;
    std::array<std::string, kMusicPieceCount> piecePaths{};
    std::function<MusicPiece(int sceneIndex)> pieceOfScene;

    static constexpr int kFadeOutMs = 250;   // the old piece out, then the new one in
    static constexpr int kFadeInMs = 250;
    static constexpr float kVolume = 0.5f;   // well under the effects, which play at full volume
    static constexpr float kDuckedVolume = 0.15f;
    static constexpr float kVolumePerSecond = 4.0f;  // how fast ducking moves the volume

    // The live player, or none.
    static MusicPlayer* Instance() { return instance.Get(); }

    // Lowers the music for `seconds` of game time (the fanfare; a spoken phrase). A later call
    // extends the dip, never shortens it.
    void Duck(float seconds);
    // Keeps the music lowered until released (speech whose length is not known in advance).
    void Hold(bool ducked) { held_ = ducked; }
    MusicPiece Playing() const { return playing_; }

    static std::array<std::string, kMusicPieceCount> DefaultPiecePaths();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    AudioOut& Out() const;
    MusicPiece Wanted() const;

    static inline Handle<MusicPlayer> instance;
    StateManager* stateManager_;
    std::array<int, kMusicPieceCount> ids_{-1, -1};
    MusicPiece playing_ = MusicPiece::None;
    bool fadingOut_ = false;
    bool held_ = false;
    double duckUntil_ = -1;
    float volume_ = -1;
};
