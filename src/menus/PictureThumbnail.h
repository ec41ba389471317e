#pragma once
// A finished picture drawn small inside a UI node (a level block): one line node per line with
// points local to the node, so the picture moves and clips with its block in a scrolling list.
// The level selection shows the pictures of the collection this way.
#include "model/Figure.h"
#include "model/Level.h"

class Node;

class PictureThumbnail {
public:
    // Share of the node's width the picture spans, whatever the difficulty's range.
    static constexpr float kSpan = 0.54f;
    static constexpr float kLineWidth = 3;  // canvas units

    // Replaces whatever `host` holds by picture `number` of `level`; false (and `host` left
    // empty) when the level file cannot be read.
    static bool Draw(Node* host, Level level, int number);
    // The same for a picture already read (one of the player's own).
    static void Draw(Node* host, Level level, const Composition& picture);
};
