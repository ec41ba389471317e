#pragma once
// Key names as SDL spells them ("Escape", "Left", "Return", "Space", "Tab", "1", "C") and the key
// codes one press of that key gives the game. The window's event translator and the script
// runner's `key NAME` both go through it, so a scripted key is exactly the key a person presses.
#include <optional>
#include <string>
#include <vector>

// The codes, in the order they reach the game (Escape is also the desktop's back button), or
// nullopt for a key the game does not listen to. Names are matched without regard to case.
std::optional<std::vector<int>> KeyCodesForName(const std::string& name);
