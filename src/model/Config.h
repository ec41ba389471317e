#pragma once
// Shared constants of the game state.
#include <string_view>

struct Config {
    // Save file name, appended to the persistent data folder.
    static constexpr std::string_view FilePathSettings = "/saveload_1.json";
};
