#pragma once
// The persisted subset of StateManager as one value record, and its save-file text: an indented
// JSON object whose keys are the field names in declaration order, enums as numbers. Used by
// StateManager::Save, Load and stateManagerData.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/CollectionModif.h"
#include "model/Difficulties.h"
#include "model/Languages.h"
#include "model/Level.h"
#include "model/PassedLevel.h"

struct StateManagerData {
    Languages language = Languages::English;
    std::vector<CollectionModif> collectionsModif = PerDifficulty(CollectionModif{});
    std::vector<PassedLevel> passedLevels = PerDifficulty(PassedLevel{});
    std::vector<std::int32_t> blockedLevelsIndex = PerDifficulty<std::int32_t>(1000);
    bool menuSound = true;
    bool menuVibration = true;
    bool menuMusic = true;
    // The player's own pictures drawn to the end and collected, by file name.
    std::vector<std::string> ownPassed;
    std::vector<std::string> ownCollection;
    // Added later: files written before them load with the voice on and drawing by drag.
    bool menuVoice = true;
    bool menuTapDraw = false;

    // What this build does not know but must not lose: entries of the per-difficulty arrays past
    // our difficulties and keys we do not read (both written by a newer build), kept as JSON text
    // and written back after ours.
    struct Unknown {
        std::vector<std::string> collectionsModif, passedLevels, blockedLevelsIndex;
        std::vector<std::pair<std::string, std::string>> keys;  // sorted by key
        bool operator==(const Unknown&) const = default;
    };
    Unknown unknown;

    // The format this build writes as "version". Files without the key are version 1; every
    // version is read the same lenient way.
    static constexpr int kVersion = 2;

    bool operator==(const StateManagerData&) const = default;

    // UTF-8 without byte-order mark, two-space indentation, no trailing newline.
    std::string ToJsonText() const;

    // Reads a save file's text. Keys the text lacks keep the values of `base` (the state at load
    // time), and so do the difficulties a shorter per-difficulty array lacks; entries past ours
    // and unknown keys go to `unknown`. Returns nothing, with the reason in `error`, when the
    // text is not JSON or a known key holds the wrong type: such a file is unreadable as a whole,
    // never half applied.
    static std::optional<StateManagerData> FromJsonText(std::string_view text, const StateManagerData& base,
                                                        std::string* error);
};
