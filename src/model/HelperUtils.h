#pragma once
// Small scene helpers shared by the game's components.
class Node;

struct HelperUtils {
    // Destroys every child of `parent` (at the end of the frame); nothing when it has none or is
    // null. The drawing engine removes its point marker copies with it.
    static void ClearChildren(Node* parent);
};
