#pragma once
// Scene 1: the level selection. A header with the back button, the difficulty between its two
// arrows and a prompt; below it a scrolling grid of numbered level blocks with passed and lock
// marks; the settings panel.
class Node;
class World;

void BuildLevelSelection(World& world, Node* root);
