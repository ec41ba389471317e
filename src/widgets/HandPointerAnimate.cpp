/*
 * StartAnimationDraw swaps the caption in and starts a pausing routine, which then grows the hand
 * and builds the looping slide. AnimateStop undoes each part: caption, prompt, pause, slide and
 * scale. The pause, the slide and the scale tween are held separately, so each can be ended
 * without the others.
 */
#include "widgets/HandPointerAnimate.h"

#include "drawing/FieldEventManager.h"
#include "platform/Node.h"
#include "platform/TextLabel.h"
#include "platform/World.h"

namespace {
constexpr float kHandShownScale = 20.0f;
}

void HandPointerAnimate::Start() {
    SetCaptionShown(false);
    FieldEventManager::HandPointerHide.Subscribe(this, [this] { HandPointerHideHandler(); });
}

void HandPointerAnimate::OnDestroy() {
    FieldEventManager::HandPointerHide.UnsubscribeAll(this);
    if (_sequence) _sequence->Kill();
    pause_.Stop();
}

void HandPointerAnimate::SetCaptionShown(bool shown) {
    if (TextLabel* caption = _showWriteLine.Get()) caption->GetNode()->SetActive(shown);
}

void HandPointerAnimate::ScaleHand(float to) {
    Node* hand = _handPointer.Get();
    if (!hand) return;
    // One scale tween at a time, so a shrink is never undone by a grow still running.
    if (scaleTween_) scaleTween_->Kill();
    scaleTween_ = World::Current().Tweens().Scale(hand, to, _backwardTime);
}

void HandPointerAnimate::StartAnimationDraw(const std::array<Vector3, 2>& points) {
    SetCaptionShown(true);
    // Hidden by zero scale, leaving the node active; AnimateStop sets the scale back to 1.
    if (TextLabel* prompt = _inputCoordinateText.Get()) prompt->GetNode()->SetLocalScale({0, 0, 0});
    isRunned_ = true;
    // Drops a pause left from an earlier start, so two routines never build slides for different
    // lines.
    pause_.Stop();
    pause_ = StartRoutine(ShowAfterPause(points));
}

// Takes the points by value because the routine resumes after the caller has returned, when a
// reference could dangle.
Routine HandPointerAnimate::ShowAfterPause(std::array<Vector3, 2> points) {
    co_await WaitSeconds{_firstTimeAnimation};
    Node* hand = _handPointer.Get();
    if (!hand) co_return;
    ScaleHand(kHandShownScale);
    if (_sequence) _sequence->Kill();
    _sequence = World::Current().Tweens().NewSequence(hand);
    Handle<Node> handle(hand);
    const Vector3 start = points[0];
    // Puts the hand on the start point before the first move; the handle covers a node that has
    // gone by then.
    _sequence->AppendCallback([handle, start] {
        if (Node* h = handle.Get()) h->SetPosition(start);
    });
    auto forward = std::make_shared<Tween>(Tween::Kind::Move, hand, points[1], _forwardTime);
    forward->SetEase(_forwardEase);
    auto backward = std::make_shared<Tween>(Tween::Kind::Move, hand, points[0], _backwardTime);
    backward->SetEase(_backWardEase);
    // With the default times one round lasts 1.2 + 0.35 = 1.55 s.
    _sequence->Append(forward).Append(backward).SetLoops(-1);
}

void HandPointerAnimate::AnimateStop() {
    SetCaptionShown(false);
    if (TextLabel* prompt = _inputCoordinateText.Get()) prompt->GetNode()->SetLocalScale({1, 1, 1});
    isRunned_ = false;
    // Ends a pause still waiting; otherwise the hand would appear after the stop.
    pause_.Stop();
    if (_sequence) _sequence->Kill();
    ScaleHand(0);
}

// Only shrinks the hand: the slide keeps running and IsRunned is unchanged.
void HandPointerAnimate::HandPointerHideHandler() { ScaleHand(0); }
