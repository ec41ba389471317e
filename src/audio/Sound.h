#pragma once
// The four interface sounds, by clip index: the order of SoundPlayer's clip list.
#include <cstdint>

enum class Sound : std::int32_t {
    buttonClick = 0,     // button presses; also, quietly, an accepted line
    congratulation = 1,  // a finished picture
    menuShow = 2,        // the settings menu opens
    switching = 3,       // switches and language buttons
};

inline constexpr int kSoundCount = 4;
