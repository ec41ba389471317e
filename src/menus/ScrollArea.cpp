#include "menus/ScrollArea.h"

#include <algorithm>
#include <cmath>

#include "platform/Node.h"
#include "platform/Time.h"

namespace {
constexpr float kMaxGlide = 3000;  // units per second: a hard flick glides, it does not jump to the end
}  // namespace

float ScrollArea::PixelsToUnits(float px) const {
    float scale = GetNode() ? GetNode()->LossyScale().y : 1.0f;
    return scale > 0 ? px / scale : px;
}

float ScrollArea::Offset() const { return content ? content->LocalPosition().y : 0.0f; }

float ScrollArea::MaxOffset() const {
    if (!content || !GetNode()) return 0;
    return std::max(0.0f, content->Height() - GetNode()->Height());
}

void ScrollArea::SetOffset(float offset) {
    if (!content) return;
    float clamped = std::clamp(offset, 0.0f, MaxOffset());
    Vector3 p = content->LocalPosition();
    if (std::fabs(p.y - clamped) < 0.01f) return;
    content->SetLocalPosition({p.x, clamped, p.z});
    if (onValueChanged) {
        auto fn = onValueChanged;
        fn();
    }
}

void ScrollArea::OnPointerDown(const PointerEventData&) {
    pressed_ = true;
    dragging_ = false;
    frameMove_ = 0;
    velocity_ = 0;  // a touch stops a glide
}

void ScrollArea::OnDrag(const PointerEventData& e) {
    if (!pressed_) return;
    if (!dragging_ && (e.position - e.pressPosition).Length() > dragThreshold) dragging_ = true;
    if (!dragging_) return;
    // The content follows the finger: moving the finger up shows what lies below.
    float units = PixelsToUnits(e.delta.y);
    frameMove_ += units;
    SetOffset(Offset() + units);
}

void ScrollArea::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    dragging_ = false;
}

void ScrollArea::OnScroll(const PointerEventData&, float amount) {
    velocity_ = 0;
    // Wheel up (positive) goes back towards the top, by whole pixels: the frame kept on screen
    // can then be moved along instead of drawn again.
    const float scale = GetNode() ? GetNode()->LossyScale().y : 1.0f;
    const float px = std::round(amount * wheelStep * scale);
    SetOffset(Offset() - (scale > 0 && px != 0 ? px / scale : amount * wheelStep));
}

void ScrollArea::Update() {
    const float dt = Time::deltaTime;
    if (pressed_) {
        if (dt > 0) velocity_ = 0.5f * velocity_ + 0.5f * (frameMove_ / dt);
        frameMove_ = 0;
    } else if (std::fabs(velocity_) > 20.0f && dt > 0) {
        velocity_ = std::clamp(velocity_, -kMaxGlide, kMaxGlide);
        float before = Offset();
        // By whole pixels, as the wheel: the kept frame moves along (a glide slower than half a
        // pixel a frame has ended).
        const float scale = GetNode() ? GetNode()->LossyScale().y : 1.0f;
        const float px = std::round(velocity_ * dt * scale);
        SetOffset(before + (scale > 0 ? px / scale : velocity_ * dt));
        if (Offset() == before) velocity_ = 0;  // ran into an end
        velocity_ *= std::exp(-deceleration * dt);
    } else {
        velocity_ = 0;
    }
    // The content may have shrunk (fewer blocks); keep it inside its range.
    if (Offset() > MaxOffset()) SetOffset(MaxOffset());
}
