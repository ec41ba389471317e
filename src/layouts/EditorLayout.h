#pragma once
// The picture editor screen (scene 4, reached from the main menu's Make a picture button): the
// name, the range buttons, a blank squared field that takes taps, the colours, lift the pencil,
// undo and save.
class Node;
class World;

void BuildPictureEditor(World& world, Node* root);
