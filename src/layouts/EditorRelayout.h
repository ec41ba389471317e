#pragma once
// Fits the picture editor to the screen's height, at first and after every resize: on a tall
// phone the field is 600 canvas units square with the colours, the buttons and the messages
// under it; on shorter screens (tablets, 3:4) the field shrinks, scaled whole (grid, numbers,
// lines and the touch area together), and the rows under it close up, so nothing overlaps and
// nothing falls off the bottom. Added to the editor's canvas by its layout.
#include "editor/PictureEditor.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Node.h"

class EditorRelayout : public ComponentT<EditorRelayout> {
public:
    // Where things go, in canvas units from the canvas's top edge (centres, except fieldTop).
    struct Metrics {
        float fieldTop = 330;  // the grid's top edge
        float side = 600;      // the grid's side
        float coloursY = 0, buttonsY = 0, statusY = 0, statusHeight = 80;
    };
    static constexpr float kFullSide = 600;
    static Metrics For(float canvasHeight);

    // Set in the layout.
    NodeHandle field, colours, actions, status;
    Handle<PictureEditor> editor;
    Vector2 laidOutFor;

    void Update() override;
    void Relayout();
};
