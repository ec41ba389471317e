#pragma once
// The Print / Save picture buttons and the notice that says where the file went: on the
// congratulation card (for the level just finished) and in the collection (a tapped picture
// opens a small menu with them and the poster of its difficulty).
class CollectionAction;
class Node;

namespace keep_layout {
// `congratulation` is the panel's root; the buttons go at the top corners of its card.
void AddToCongratulation(Node* canvas, Node* congratulation);
// Makes the collection's picture cards tappable; `cardTemplate` is the collection's block
// template, which every card is copied from.
void AddToCollection(Node* canvas, CollectionAction* collection, Node* cardTemplate);
}  // namespace keep_layout
