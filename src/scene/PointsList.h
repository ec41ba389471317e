#pragma once
// Positions the point list inside its frame: at the end of the first frame (when the list has
// its height) the list's top edge goes to the frame's top edge. A list taller than its frame
// follows the finger up and down, within the limits where its top or bottom edge meets the
// frame's; the mouse wheel moves it too, as in the level selection. Sits on the frame.
#include "platform/Component.h"
#include "platform/Input.h"
#include "platform/Math.h"
#include "platform/Node.h"
#include "platform/Routine.h"

class PointsList : public ComponentT<PointsList>, public IPointerHandler {
public:
    NodeHandle pointsList;  // set in the scene: the list PointListLoad fills

    RectF pointListRect;  // screen rectangles, taken at positioning
    RectF wrapperRect;
    float diffHeightScreen = 0;
    bool pointListDraggable = true;
    Vector3 defaultListPosScreen{};
    float listMaxYScreen = 0;
    float offsetScreen = 0;

    void Start() override;
    void Update() override;
    void InitialPositionPointsList();

    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnScroll(const PointerEventData& e, float amount) override;
    bool WantsScroll() const override { return true; }

    static constexpr float kWheelStep = 120;  // canvas units per wheel notch, as the level selection

private:
    Routine PositionAtEndOfFrame();
    float ListScreenY() const;
    void MoveListTo(float screenY);  // list position in screen pixels, kept within the limits
    bool positioned_ = false;
    float positionedHeight_ = -1;  // the list's height when it was positioned
};
