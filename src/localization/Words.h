#pragma once
// The words of the per-language word tables. A member's name is its key in every table (and, for
// the three difficulty names, in the localization tables "Field scene" and "Levels"), so the
// names, irregular spellings included, are data. Values are fixed.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

enum class Words : std::int32_t {
    gameName = 0,
    levelEasy = 1,
    levelMedium = 2,
    levelHard = 3,
    collection = 4,
    settings = 5,
    language = 6,
    ukrainian = 8,
    english = 9,
    russian = 10,
    exitGame = 11,
    exitLevel = 12,
    exitGameDescibtion = 13,
    exitLevelDescribtion = 14,
    exitButtonYes = 15,
    exitButtonCansel = 16,
    excellent = 17,
    next = 18,
    level = 19,
    onBoardCaptionZero = 20,
    onBoardCaptionFirst = 21,
    onBoardCaptionSecond = 22,
    onBoardCaptionThird = 23,
    onBoardDescriptionZero = 24,
    onBoardDescriptionFirst = 25,
    onBoardDescriptionSecond = 26,
    onBoardDescriptionThird = 27,
    onBoardStartButton = 28,
};

// Every member with its key, in declaration order.
inline constexpr std::array<std::pair<Words, std::string_view>, 28> kWordKeys{{
    {Words::gameName, "gameName"},
    {Words::levelEasy, "levelEasy"},
    {Words::levelMedium, "levelMedium"},
    {Words::levelHard, "levelHard"},
    {Words::collection, "collection"},
    {Words::settings, "settings"},
    {Words::language, "language"},
    {Words::ukrainian, "ukrainian"},
    {Words::english, "english"},
    {Words::russian, "russian"},
    {Words::exitGame, "exitGame"},
    {Words::exitLevel, "exitLevel"},
    {Words::exitGameDescibtion, "exitGameDescibtion"},
    {Words::exitLevelDescribtion, "exitLevelDescribtion"},
    {Words::exitButtonYes, "exitButtonYes"},
    {Words::exitButtonCansel, "exitButtonCansel"},
    {Words::excellent, "excellent"},
    {Words::next, "next"},
    {Words::level, "level"},
    {Words::onBoardCaptionZero, "onBoardCaptionZero"},
    {Words::onBoardCaptionFirst, "onBoardCaptionFirst"},
    {Words::onBoardCaptionSecond, "onBoardCaptionSecond"},
    {Words::onBoardCaptionThird, "onBoardCaptionThird"},
    {Words::onBoardDescriptionZero, "onBoardDescriptionZero"},
    {Words::onBoardDescriptionFirst, "onBoardDescriptionFirst"},
    {Words::onBoardDescriptionSecond, "onBoardDescriptionSecond"},
    {Words::onBoardDescriptionThird, "onBoardDescriptionThird"},
    {Words::onBoardStartButton, "onBoardStartButton"},
}};

// The key of a word; empty for a value that is no member.
constexpr std::string_view WordKey(Words word) {
    for (const auto& [w, key] : kWordKeys)
        if (w == word) return key;
    return {};
}
