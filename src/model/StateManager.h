#pragma once
// The one process-wide state object: what must survive a scene load (difficulty and level, level
// counts, passed flags, collection, switches, language, overlay flags, the composition being
// played, start-up flags). Every screen component takes it with GetInstance() when it is
// constructed and reads and writes its members directly. It knows nothing of scenes. Main
// thread only.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/CollectionModif.h"
#include "model/ColorIndex.h"
#include "model/Figure.h"
#include "model/Languages.h"
#include "model/Level.h"
#include "model/LevelDrawing.h"
#include "model/Menu.h"
#include "model/PassedLevel.h"
#include "model/StateManagerData.h"
#include "platform/LifeToken.h"
#include "platform/Math.h"

class SoundPlayer;
class Logger;

class StateManager {
public:
    // The game's one instance, created on first use and never replaced during a run. Other
    // values are states of their own: a default-constructed one is the state a run starts
    // from (assigned over the instance, it gives a harness a new run in the same process).
    static StateManager* GetInstance();
    StateManager() = default;
    StateManager(const StateManager&) = delete;
    StateManager& operator=(StateManager&&) = default;

    // --- members, in declaration order ---
    std::string jsonSavePath;  // set once by the main menu's first start; Save writes here

    bool IsPointerAllow() const { return isPointerAllow; }
    void SetIsPointerAllow(bool allow) { isPointerAllow = allow; }

    ColorIndex colorIndex = ColorIndex::Red;
    Level level = Level::Easy;
    Level collectionLevel = Level::Easy;
    LevelDrawing maxLevelDrawing;
    LevelDrawing levelDrawing;
    // Register themselves when created; a handle, so a destroyed player reads as none.
    Handle<SoundPlayer> soundPlayer;
    Handle<Logger> logger;
    Languages language = Languages::English;
    Vector2 pointerCoord{4, 1};
    // A copy of the loader's list: the loader dies with its scene. Replaced only by a complete
    // composition at every level start.
    Composition currentComposition;
    // The per-difficulty lists have one entry per row of the difficulty table.
    std::vector<PassedLevel> passedLevels = PerDifficulty(PassedLevel{});
    std::vector<std::int32_t> blockedLevelsIndex = PerDifficulty<std::int32_t>(1000);
    ColorIndex figureColor = ColorIndex::Red;
    ColorIndex previewFigureColor = ColorIndex::Red;
    ColorIndex nextFigureColor = ColorIndex::Red;
    bool isApplicationPause = false;
    bool wasOnBoardingStarted = false;
    Menu menuCommon;
    Menu menuSettings;
    Menu menuGameLeave;
    Menu menuLevelLeave;
    Menu menuLanguages;
    std::vector<CollectionModif> collectionsModif = PerDifficulty(CollectionModif{});
    std::vector<std::int32_t> currentCollectionIndexes = PerDifficulty<std::int32_t>(0);
    bool wasRun = false;
    // The game was opened straight on a level (--level): the first main menu is left in its
    // first frame, unseen, so the onboarding waits for the first one the child sees.
    bool levelAtStart = false;
    // The player's own picture on the game field (its file in the pictures/ folder), or empty
    // for a shipped level. The level selection shows the own pictures' page while it is set.
    std::string ownPicture;
    // Own pictures drawn to the end, by file name (a file keeps its name; the game never
    // renames one). Both are saved.
    std::vector<std::string> ownPassed;
    std::vector<std::string> ownCollection;
    bool OwnPassed(const std::string& name) const {
        return std::find(ownPassed.begin(), ownPassed.end(), name) != ownPassed.end();
    }
    // Marks the own picture being played as passed and collected, then saves.
    void OwnPictureFinished();
    // Forgets a deleted own picture's marks (a new file may get its name), then saves.
    void OwnPictureDeleted(const std::string& name);

    void SetWasLozalozationInitialize() { wasLozalozationInitialize = true; }
    bool GetWasLozalozationInitialize() const { return wasLozalozationInitialize; }

    bool menuSound() const { return menuSound_; }
    bool menuVibration() const { return menuVibration_; }
    bool menuMusic() const { return menuMusic_; }
    // The spoken dictation (heard only while the sound is on too) and drawing a line by a tap.
    bool menuVoice() const { return menuVoice_; }
    bool menuTapDraw() const { return menuTapDraw_; }
    // Flip a switch and return its new value; they do not save (the settings menu does).
    bool SwitchSound() { return menuSound_ = !menuSound_; }
    bool SwitchVibration() { return menuVibration_ = !menuVibration_; }
    bool SwitchMusic() { return menuMusic_ = !menuMusic_; }
    bool SwitchVoice() { return menuVoice_ = !menuVoice_; }
    bool SwitchTapDraw() { return menuTapDraw_ = !menuTapDraw_; }

    int linePassedIndex() const { return linePassedIndex_; }
    void LinePassedIndexIncrement() { ++linePassedIndex_; }
    void LinePassedIndexReset() { linePassedIndex_ = 0; }

    int FiguresCount() const { return static_cast<int>(currentComposition.size()); }
    // The figure at `index` of the current composition; callers stay within FiguresCount().
    const Figure& GetFigure(int index) const { return currentComposition.at(static_cast<size_t>(index)); }

    // Next level of the difficulty, unless that would pass its last level or its last open one.
    void LevelDrawingIncrement(Level level);

    // Passed flag of the current difficulty's level at 0-based `index`, then a save. An index
    // past the end of a short stored list first extends the list with false; a negative index
    // writes nothing (and does not save).
    void PassedLevelsSet(int index, bool passed);
    // False past the end of the list and for negative indexes.
    bool PassedLevelsGet(Level level, int index) const;
    // Appends maxLevelDrawing[d] false entries to every difficulty's list (no clearing).
    void PassedLevelsFill();

    // Enters currentCollectionIndexes[level] into the current difficulty's collection unless it
    // is there already, then saves either way.
    void AddCurrentCompositionIndexToCollections();
    // Drops the newest entry of collectionLevel's collection and saves; nothing when empty.
    void RemoveLastCollection();

    // Screen height / width below 1.6 (tablet-like); remembers the answer.
    bool IsDisplayRatioNearQuad();

    // Writes the whole save file to jsonSavePath. A failure is logged and leaves the state as it
    // is; the next save writes the whole file again. Returns whether the file was written.
    // Inside a SaveTogether scope it only marks the save as due; the scope writes once.
    bool Save();
    // Reads the save file from the persistent data folder and applies it. A missing file is not
    // an error. A file that cannot be read (permissions, an I/O error, a folder in its place) or
    // understood (not JSON, wrong types) is moved aside as saveload_1.json.corrupt (numbered
    // when that name is taken), a warning is logged and the state stays as it is. When it cannot
    // be moved, saving is off for the rest of the run so that it is never written over. Values
    // out of range are replaced by the nearest valid one, with a warning. Returns whether a file
    // was applied.
    bool Load();
    // Whether the latest save failed (or saving is off); the congratulation card says so.
    bool LastSaveFailed() const { return lastSaveFailed_; }
    bool SavingBlocked() const { return savingBlocked_; }

    // Changes made while one lives are written in one save when the outermost one ends, so a
    // failure between them never leaves one on disk without the other (a completed picture: its
    // collection entry and its passed flag).
    class SaveTogether {
    public:
        explicit SaveTogether(StateManager& state) : state_(state) { ++state_.saveBatchDepth_; }
        ~SaveTogether();
        SaveTogether(const SaveTogether&) = delete;
        SaveTogether& operator=(const SaveTogether&) = delete;

    private:
        StateManager& state_;
    };
    // The persisted subset; setting it applies a record as Load does (language first, handed to
    // the localization service, then the switches, then the lists).
    StateManagerData stateManagerData() const;
    void SetStateManagerData(const StateManagerData& data);

    // Full path Load reads: the persistent data folder followed by the save file name.
    static std::string SaveFilePath();
    // Whether that file exists (the main menu's first start loads it only then).
    static bool SaveFileExists();

    // The unlock limit that opens every level (the initial value).
    static constexpr std::int32_t kBlockedLevelsIndexOpen = 1000;

private:
    // Replaces out-of-range values just applied from a save by the nearest valid ones.
    void ClampLoadedValues();

    bool isPointerAllow = true;
    bool isDisplayRatioNearQuad = false;
    bool wasLozalozationInitialize = false;
    bool menuSound_ = true;
    bool menuVibration_ = true;
    bool menuMusic_ = true;
    bool menuVoice_ = true;
    bool menuTapDraw_ = false;
    int linePassedIndex_ = 0;
    bool lastSaveFailed_ = false;
    bool savingBlocked_ = false;
    int saveBatchDepth_ = 0;
    StateManagerData::Unknown unknown_;  // a newer build's part of the save, written back as it was
    bool saveDue_ = false;
};
