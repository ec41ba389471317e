#pragma once
// The game's scenes, registered at start-up under their SceneIndex.
#include <string>

#include "model/SceneIndex.h"

class Node;
class World;

void RegisterScenes(World& world);

// The music of each scene: the menus' theme on the menus, the drawing piece on the game field.
// Called by the music player, which lives on the sound player's node (added there by the
// scenes' layouts).
void AddMusicPlayer(Node* node);

// --level: opens the game field on that level once the first scene has started.
void OpenLevelAtStart(World& world, const std::string& difficulty, int number);
