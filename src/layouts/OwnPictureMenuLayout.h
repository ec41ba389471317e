#pragma once
// On the My pictures page of the level selection: the small corner button of every playable
// picture of one's own and the card it opens (Print, Save picture, Delete with its question).
class LevelsChange;
class Node;

namespace own_menu_layout {
// Over everything on `canvas`; gives `levels` the corner button's template and the card.
void Build(Node* canvas, Node* templates, LevelsChange* levels);
}
