/*
 * Keeps the player's settings and progress in memory and carries them to and from the save file.
 * Load reads and parses the file, then SetStateManagerData copies the values in and
 * ClampLoadedValues corrects them against the level counts, which are not part of the saved data.
 * Save goes the other way through stateManagerData. Methods that record or remove progress end in
 * Save, which writes at once or, while a SaveTogether is alive, waits until the outermost one
 * ends.
 */
#include "model/StateManager.h"

#include <algorithm>
#include <filesystem>

#include "localization/LocalizationManager.h"
#include "model/Config.h"
#include "model/SaveFile.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/RegularFile.h"

StateManager* StateManager::GetInstance() {
    static StateManager instance;
    return &instance;
}

void StateManager::LevelDrawingIncrement(Level lvl) {
    const std::int32_t a = levelDrawing[lvl];
    // Moves at most one past the blocked index: with an index of 4 and 20 levels, 4 becomes 5, but
    // 5 stays. Nothing is saved here.
    if (a < maxLevelDrawing[lvl] && static_cast<std::int64_t>(a) <= blockedLevelsIndex[LevelIndex(lvl)]) levelDrawing[lvl] = a + 1;
}

void StateManager::PassedLevelsSet(int index, bool passed) {
    // A negative index would turn into a huge size_t below and ask resize for that many entries.
    if (index < 0) {
        Log::Error("PassedLevelsSet: negative level index " + std::to_string(index) + " ignored");
        return;
    }
    auto& levels = passedLevels[LevelIndex(level)].levels;
    // Grows on demand: index 7 in a list of 3 makes 8 entries, with 3 to 6 not passed. The list is
    // that of the current `level`, whereas PassedLevelsGet is told its difficulty.
    if (static_cast<size_t>(index) >= levels.size()) levels.resize(static_cast<size_t>(index) + 1, false);
    levels[static_cast<size_t>(index)] = passed;
    Save();
}

bool StateManager::PassedLevelsGet(Level lvl, int index) const {
    const auto& levels = passedLevels[LevelIndex(lvl)].levels;
    // The sign is tested before the cast, and a level past the end of the list reads as not
    // passed.
    return index >= 0 && static_cast<size_t>(index) < levels.size() && levels[static_cast<size_t>(index)];
}

void StateManager::PassedLevelsFill() {
    for (const DifficultyRow& row : Difficulties::All()) {
        const Level d = row.level;
        auto& levels = passedLevels[LevelIndex(d)].levels;
        // Appends rather than resets, so it expects empty lists: a second call with a count of 10
        // would leave 20 entries. A negative count is taken as 0 before the cast.
        levels.insert(levels.end(), static_cast<size_t>(std::max(0, maxLevelDrawing[d])), false);
    }
}

void StateManager::AddCurrentCompositionIndexToCollections() {
    const std::int32_t n = currentCollectionIndexes[LevelIndex(level)];
    auto& list = collectionsModif[LevelIndex(level)].collections;
    // Each picture is listed once, the same rule ClampLoadedValues applies to loaded lists.
    if (std::find(list.begin(), list.end(), n) == list.end()) list.push_back(n);
    Save();
}

void StateManager::OwnPictureFinished() {
    // Only the file name is stored, so OwnPictureDeleted must be given the name without its
    // folder. An empty path yields an empty name and records nothing.
    const std::string name = std::filesystem::path(ownPicture).filename().string();
    if (name.empty()) return;
    if (!OwnPassed(name)) ownPassed.push_back(name);
    if (std::find(ownCollection.begin(), ownCollection.end(), name) == ownCollection.end()) ownCollection.push_back(name);
    Save();
}

void StateManager::OwnPictureDeleted(const std::string& name) {
    const auto before = ownPassed.size() + ownCollection.size();
    std::erase(ownPassed, name);
    std::erase(ownCollection, name);
    // Sizes are compared so that deleting a picture found in neither list does not rewrite the
    // save file.
    if (ownPassed.size() + ownCollection.size() != before) Save();
}

void StateManager::RemoveLastCollection() {
    // Works on `collectionLevel`, not on the `level` that AddCurrentCompositionIndexToCollections
    // uses.
    auto& list = collectionsModif[LevelIndex(collectionLevel)].collections;
    if (list.empty()) return;
    list.pop_back();
    Save();
}

bool StateManager::IsDisplayRatioNearQuad() {
    const Vector2 screen = Device::ScreenSize();
    // Height over width: 768 by 1024 gives 1.33 and counts as near square, 1080 by 1920 gives 1.78
    // and does not. A zero width gives 0, so it counts as near square too.
    const float ratio = screen.x > 0 ? screen.y / screen.x : 0.0f;
    isDisplayRatioNearQuad = ratio < 1.6f;
    return isDisplayRatioNearQuad;
}

bool StateManager::SaveFileExists() { return SaveFile::Exists(SaveFilePath()); }

std::string StateManager::SaveFilePath() { return Device::PersistentDataPath() + std::string(Config::FilePathSettings); }

StateManager::SaveTogether::~SaveTogether() {
    // The depth must drop before Save is called, since Save only marks itself due while it is
    // above 0. Ending an inner batch takes 2 to 1 and writes nothing.
    if (--state_.saveBatchDepth_ == 0 && state_.saveDue_) state_.Save();
}

bool StateManager::Save() {
    // True here means postponed, not written; the result of the later write is found in
    // lastSaveFailed_.
    if (saveBatchDepth_ > 0) {
        saveDue_ = true;
        return true;
    }
    saveDue_ = false;
    if (savingBlocked_) {
        // Said once, when saving was turned off; every picture's card says it again.
        lastSaveFailed_ = true;
        return false;
    }
    if (jsonSavePath.empty()) {
        Log::Error("Save: the save file path is not set; nothing written");
        lastSaveFailed_ = true;
        return false;
    }
    std::string error;
    lastSaveFailed_ = !SaveFile::WriteAtomically(jsonSavePath, stateManagerData().ToJsonText(), &error);
    if (lastSaveFailed_) Log::Error("Save: could not write " + jsonSavePath + ": " + error);
    return !lastSaveFailed_;
}

bool StateManager::Load() {
    const std::string path = SaveFilePath();
    // A write cut off by a kill leaves its temporary file; the save itself is whole either way.
    if (int stale = SaveFile::RemoveStaleTemporaries(path); stale > 0)
        Log::Info("Load: removed " + std::to_string(stale) + " temporary file(s) of interrupted saves");
    RegularFile::Contents contents = RegularFile::Read(path);
    // No file is the ordinary first start: nothing is logged or moved, and the state stays as it
    // is.
    if (contents.status == RegularFile::Status::Missing) return false;
    std::string problem;
    std::optional<StateManagerData> data;
    if (!contents.ok()) {
        problem = "cannot be read: " + contents.reason;
    } else {
        data = StateManagerData::FromJsonText(contents.text, stateManagerData(), &problem);
        if (!data) problem = "is damaged (" + problem + ")";
    }
    // Unreadable and damaged files both end here, before anything was copied into the state. Once
    // the file is moved aside its path is free, and later saves can write there.
    if (!data) {
        // Whatever is there may be a child's progress: never write over it.
        std::string moveError;
        if (auto aside = SaveFile::MoveAside(path, &moveError)) {
            Log::Warning("Load: the save file " + path + " " + problem + "; it was moved to " + *aside +
                         " and the game starts from the initial state");
        } else {
            // From here on Save refuses to write and reports failure.
            savingBlocked_ = true;
            Log::Error("Load: the save file " + path + " " + problem + " and could not be moved aside (" + moveError +
                       "); the game plays on without saving, so that file stays as it is");
        }
        return false;
    }
    SetStateManagerData(*data);
    return true;
}

// Must copy the same fields as SetStateManagerData: one added to only one of the two would be lost
// on saving or on loading.
StateManagerData StateManager::stateManagerData() const {
    StateManagerData d;
    d.language = language;
    d.collectionsModif = collectionsModif;
    d.passedLevels = passedLevels;
    d.blockedLevelsIndex = blockedLevelsIndex;
    d.menuSound = menuSound_;
    d.menuVibration = menuVibration_;
    d.menuMusic = menuMusic_;
    d.ownPassed = ownPassed;
    d.ownCollection = ownCollection;
    d.menuVoice = menuVoice_;
    d.menuTapDraw = menuTapDraw_;
    d.unknown = unknown_;
    return d;
}

void StateManager::SetStateManagerData(const StateManagerData& data) {
    // A number we do not know would leave every word table look-up failing; English, as its
    // locale code already is.
    if (IsKnownLanguage(data.language)) {
        language = data.language;
    } else {
        Log::Warning("Unknown language " + std::to_string(static_cast<std::int32_t>(data.language)) +
                     " in the saved state; using English");
        language = Languages::English;
    }
    LocalizationManager::SetLanguage(LocaleCode(data.language));
    menuSound_ = data.menuSound;
    menuVibration_ = data.menuVibration;
    menuMusic_ = data.menuMusic;
    ownPassed = data.ownPassed;
    ownCollection = data.ownCollection;
    menuVoice_ = data.menuVoice;
    menuTapDraw_ = data.menuTapDraw;
    collectionsModif = data.collectionsModif;
    passedLevels = data.passedLevels;
    blockedLevelsIndex = data.blockedLevelsIndex;
    unknown_ = data.unknown;
    // Has to come last, as it corrects the lists assigned above.
    ClampLoadedValues();
}

void StateManager::ClampLoadedValues() {
    for (const DifficultyRow& row : Difficulties::All()) {
        const Level d = row.level;
        const auto i = static_cast<size_t>(LevelIndex(d));
        const std::string& name = row.name;
        // Level 1 is always open; past the default every level is open anyway.
        std::int32_t& open = blockedLevelsIndex[i];
        // With a limit of 20, a stored 99 becomes 20 and -3 becomes 0.
        const std::int32_t limit = std::max<std::int32_t>(kBlockedLevelsIndexOpen, maxLevelDrawing[d]);
        if (open < 0 || open > limit) {
            const std::int32_t nearest = std::clamp<std::int32_t>(open, 0, limit);
            Log::Warning("Saved state: blockedLevelsIndex of " + name + " was " + std::to_string(open) + "; using " +
                         std::to_string(nearest));
            open = nearest;
        }
        // A collection holds each picture of the difficulty at most once; other numbers name no
        // picture (the level count is known from the first start on).
        auto& list = collectionsModif[i].collections;
        const std::int32_t count = maxLevelDrawing[d];
        std::vector<std::int32_t> kept;
        kept.reserve(list.size());
        for (std::int32_t n : list) {
            // While the count is unknown (0 or less) only the lower bound applies. With 10 levels,
            // 3, 3, 0, 12, 7 becomes 3, 7; the order is kept because RemoveLastCollection takes
            // the last entry.
            const bool inRange = n >= 1 && (count <= 0 || n <= count);
            if (inRange && std::find(kept.begin(), kept.end(), n) == kept.end()) kept.push_back(n);
            else Log::Warning("Saved state: collection entry " + std::to_string(n) + " of " + name + " left out");
        }
        list = std::move(kept);
    }
}
