#pragma once
// The Print / Save picture buttons and the notice that says where the file went: on the
// congratulation card (for the level just finished) and in the collection (a tapped picture
// opens a small menu with them and the poster of its difficulty).
#include <string>

#include "platform/Math.h"

class CollectionAction;
class KeepButtons;
class Node;

namespace keep_layout {
// `congratulation` is the panel's root; the buttons go at the top corners of its card.
void AddToCongratulation(Node* canvas, Node* congratulation);
// Makes the collection's picture cards tappable; `cardTemplate` is the collection's block
// template, which every card is copied from.
void AddToCollection(Node* canvas, CollectionAction* collection, Node* cardTemplate);
// A full-screen shade named `name` that takes every tap, with a white card of `card` size in
// the middle (*cardOut); hidden until shown.
Node* Modal(Node* canvas, const std::string& name, Vector2 card, Node** cardOut);
// The notice of `keep` (where the file went, and its close button), over everything on `canvas`.
void BuildNotice(Node* canvas, KeepButtons* keep);
}  // namespace keep_layout
