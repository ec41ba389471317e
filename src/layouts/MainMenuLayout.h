#pragma once
// Scene 0: the main menu with its title and three difficulty buttons, the exit dialog, the
// settings panel, the onboarding overlay and the start-up covers.
class Node;
class World;

void BuildMainMenu(World& world, Node* root);
