#pragma once
// What one grid generation needs: the container, the two line templates, the offsets in cells
// and the spacing.
class Node;

struct CellParam {
    Node* parent = nullptr;
    Node* hLine = nullptr;
    Node* vLine = nullptr;
    float hOffset = 0;
    float vOffset = 0;
    float step = 0;

    CellParam() = default;
    CellParam(Node* parent_, Node* hLine_, Node* vLine_, float hOffset_, float vOffset_, float step_)
        : parent(parent_), hLine(hLine_), vLine(vLine_), hOffset(hOffset_), vOffset(vOffset_), step(step_) {}
};
