#pragma once
// Clip table of the sound player: looks a Sound up in the clip ids it was built over. It shares
// the player's list rather than copying it, so clips loaded later are seen here too.
#include <memory>
#include <vector>

#include "audio/Sound.h"

class Sounds {
public:
    Sounds() = default;
    explicit Sounds(std::shared_ptr<const std::vector<int>> clips) : clips_(std::move(clips)) {}

    // Clip id of `sound`, or -1 (nothing to play) when the list has no such entry.
    int operator[](Sound sound) const;

private:
    std::shared_ptr<const std::vector<int>> clips_;
};
