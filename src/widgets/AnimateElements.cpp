/*
 * Runs one looping scale sequence at a time on a label's parent node. Starting kills the previous
 * sequence before building the next, and both stopping and destruction kill the one held.
 */
#include "widgets/AnimateElements.h"

#include "platform/Node.h"
#include "platform/TextLabel.h"
#include "platform/World.h"

namespace {
constexpr float kPulseScale = 1.1f;
}

void AnimateElements::Start() {
    // Made only when none is held, so a pulse begun before Start is not replaced.
    if (!_firstSequence) _firstSequence = std::make_shared<Sequence>(GetNode());
}

void AnimateElements::OnDestroy() {
    if (_firstSequence) _firstSequence->Kill();
}

void AnimateElements::StartFirstButtonAnimation(TextLabel* label) {
    isRunned_ = true;
    Node* element = label && label->GetNode() ? label->GetNode()->Parent() : nullptr;
    // A pulse nobody holds any more could never be stopped.
    if (_firstSequence) _firstSequence->Kill();
    if (!element) return;
    _firstSequence = World::Current().Tweens().NewSequence(element);
    auto grow = std::make_shared<Tween>(Tween::Kind::Scale, element, Vector3{kPulseScale, kPulseScale, kPulseScale},
                                        _animationTime);
    grow->SetEase(_forwardEase);
    auto shrink = std::make_shared<Tween>(Tween::Kind::Scale, element, Vector3{1, 1, 1}, _animationTime);
    shrink->SetEase(_backWardEase);
    // With the default 0.45 s a half, one round takes 0.9 s. It ends at scale 1, so the next round
    // grows from normal size.
    _firstSequence->Append(grow).Append(shrink).SetLoops(-1);
}

void AnimateElements::StopFirstButtonAnimation() {
    isRunned_ = false;
    if (_firstSequence) _firstSequence->Kill();
}
