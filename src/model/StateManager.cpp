#include "model/StateManager.h"

#include <algorithm>
#include <filesystem>

#include "localization/LocalizationManager.h"
#include "model/Config.h"
#include "model/SaveFile.h"
#include "platform/Device.h"
#include "platform/Log.h"

StateManager* StateManager::GetInstance() {
    static StateManager instance;
    return &instance;
}

void StateManager::ResetForTests() { *this = StateManager(); }

void StateManager::LevelDrawingIncrement(Level lvl) {
    const std::int32_t a = levelDrawing[lvl];
    if (a < maxLevelDrawing[lvl] && a < blockedLevelsIndex[LevelIndex(lvl)] + 1) levelDrawing[lvl] = a + 1;
}

void StateManager::PassedLevelsSet(int index, bool passed) {
    if (index < 0) {
        Log::Error("PassedLevelsSet: negative level index " + std::to_string(index) + " ignored");
        return;
    }
    auto& levels = passedLevels[LevelIndex(level)].levels;
    if (static_cast<size_t>(index) >= levels.size()) levels.resize(static_cast<size_t>(index) + 1, false);
    levels[static_cast<size_t>(index)] = passed;
    Save();
}

bool StateManager::PassedLevelsGet(Level lvl, int index) const {
    const auto& levels = passedLevels[LevelIndex(lvl)].levels;
    return index >= 0 && static_cast<size_t>(index) < levels.size() && levels[static_cast<size_t>(index)];
}

void StateManager::PassedLevelsFill() {
    for (Level d : kAllLevels) {
        auto& levels = passedLevels[LevelIndex(d)].levels;
        levels.insert(levels.end(), static_cast<size_t>(std::max(0, maxLevelDrawing[d])), false);
    }
}

void StateManager::AddCurrentCompositionIndexToCollections() {
    const std::int32_t n = currentCollectionIndexes[LevelIndex(level)];
    auto& list = collectionsModif[LevelIndex(level)].collections;
    if (std::find(list.begin(), list.end(), n) == list.end()) list.push_back(n);
    Save();
}

void StateManager::OwnPictureFinished() {
    const std::string name = std::filesystem::path(ownPicture).filename().string();
    if (name.empty()) return;
    if (!OwnPassed(name)) ownPassed.push_back(name);
    if (std::find(ownCollection.begin(), ownCollection.end(), name) == ownCollection.end()) ownCollection.push_back(name);
    Save();
}

void StateManager::RemoveLastCollection() {
    auto& list = collectionsModif[LevelIndex(collectionLevel)].collections;
    if (list.empty()) return;
    list.pop_back();
    Save();
}

bool StateManager::IsDisplayRatioNearQuad() {
    const Vector2 screen = Device::ScreenSize();
    const float ratio = screen.x > 0 ? screen.y / screen.x : 0.0f;
    isDisplayRatioNearQuad = ratio < 1.6f;
    return isDisplayRatioNearQuad;
}

bool StateManager::SaveFileExists() { return SaveFile::Exists(SaveFilePath()); }

std::string StateManager::SaveFilePath() { return Device::PersistentDataPath() + std::string(Config::FilePathSettings); }

bool StateManager::Save() {
    if (jsonSavePath.empty()) {
        Log::Error("Save: the save file path is not set; nothing written");
        return false;
    }
    std::string error;
    if (!SaveFile::WriteAtomically(jsonSavePath, stateManagerData().ToJsonText(), &error)) {
        Log::Error("Save: could not write " + jsonSavePath + ": " + error);
        return false;
    }
    return true;
}

bool StateManager::Load() {
    const std::string path = SaveFilePath();
    // A write cut off by a kill leaves its temporary file; the save itself is whole either way.
    if (int stale = SaveFile::RemoveStaleTemporaries(path); stale > 0)
        Log::Info("Load: removed " + std::to_string(stale) + " temporary file(s) of interrupted saves");
    auto text = SaveFile::Read(path);
    if (!text) {
        if (SaveFile::Exists(path)) Log::Error("Load: could not read " + path);
        return false;
    }
    std::string error;
    auto data = StateManagerData::FromJsonText(*text, stateManagerData(), &error);
    if (!data) {
        std::string moveError;
        auto aside = SaveFile::MoveAside(path, &moveError);
        if (aside)
            Log::Warning("Load: the save file " + path + " is damaged (" + error + "); it was moved to " + *aside +
                         " and the game starts from the initial state");
        else
            Log::Error("Load: the save file " + path + " is damaged (" + error + ") and could not be moved aside (" +
                       moveError + "); the game starts from the initial state");
        return false;
    }
    SetStateManagerData(*data);
    return true;
}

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
}
