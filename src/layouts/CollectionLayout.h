#pragma once
// Scene 3: the collection. A header with the back button, the word "collection" and the
// difficulty between two arrows; a scrolling grid of cards, each with one finished picture
// drawn again from its level file; a hint while a difficulty has none; the button that removes
// the newest picture; the settings panel.
class Node;
class World;

void BuildCollection(World& world, Node* root);
