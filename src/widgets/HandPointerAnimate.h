#pragma once
// The hand hint of the drag: after a pause a hand grows in and slides again and again from the
// start to the end of the line to draw, while the line-drawing caption replaces the coordinate
// prompt. The drawing engine starts and stops it; the field event bus can hide the hand
// (HandPointerHide) without stopping it.
#include <array>
#include <memory>

#include "platform/Component.h"
#include "platform/LifeToken.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/Tween.h"

class Node;
class Sequence;
class TextLabel;
class Tween;

class HandPointerAnimate : public ComponentT<HandPointerAnimate> {
public:
    // Set in the scene. The two labels are the drawing engine's line-drawing caption and
    // coordinate prompt.
    Handle<Node> _handPointer;
    float _firstTimeAnimation = 0.6f;   // s of pause before the hand shows up
    float _secondAnimationTime = 0.0f;  // not read
    float _forwardTime = 1.2f;          // s of the move from start to end
    float _backwardTime = 0.35f;        // s of the move back, and of the grow and shrink
    Ease _forwardEase = Ease::InOutSine;
    Ease _backWardEase = Ease::OutCubic;
    Handle<TextLabel> _showWriteLine;
    Handle<TextLabel> _inputCoordinateText;

    bool IsRunned() const { return isRunned_; }

    // points: the start and end of the line as field (world) positions, z = 0.
    void StartAnimationDraw(const std::array<Vector3, 2>& points);
    void AnimateStop();
    void HandPointerHideHandler();

    void Start() override;
    void OnDestroy() override;

private:
    Routine ShowAfterPause(std::array<Vector3, 2> points);
    void ScaleHand(float to);
    void SetCaptionShown(bool shown);

    bool isRunned_ = false;
    std::shared_ptr<Sequence> _sequence;
    std::shared_ptr<Tween> scaleTween_;
    RoutineHandle pause_;
};
