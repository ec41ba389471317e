#pragma once
// The one table of the game's scenes by build index: 0 main menu, 1 level selection, 2 game
// field, 3 collection, 4 picture editor. The application registers them at start-up; every scene change goes
// through World::LoadScene with these indices.
#include <optional>
#include <string>

class Node;
class World;

namespace SceneIndex {
constexpr int MainMenu = 0;
constexpr int LevelSelection = 1;
constexpr int GameField = 2;
constexpr int Collection = 3;
constexpr int PictureEditor = 4;
}

void RegisterScenes(World& world);

// The music of each scene: the menus' theme on the menus, the drawing piece on the game field.
// Called by the music player, which lives on the sound player's node (added there by the
// scenes' layouts).
void AddMusicPlayer(Node* node);

// --level: opens the game field on that level once the first scene has started.
void OpenLevelAtStart(World& world, const std::string& difficulty, int number);

// The level asked for with --level, if any (the game field reads it when it is built).
struct LaunchLevel {
    std::string difficulty;
    int number = 1;
};
const std::optional<LaunchLevel>& RequestedLevel();
