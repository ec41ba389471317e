/*
 * Runs the looks of the congratulation panel through the world's tween manager. OnEnable starts a
 * one-off pop on the card and sequences on the trophy and the stars, and OnDisable kills them. The
 * card's laid-out scale is kept in between, so hiding it in mid-pop does no lasting harm.
 */
#include "scene/CongratulationAnimation.h"

#include <memory>

#include "platform/Tween.h"
#include "platform/World.h"

namespace {
// A scale step owned by a sequence (not run on its own by the tween manager).
std::shared_ptr<Tween> Step(Node* node, Vector3 to, float duration, Ease ease) {
    auto t = std::make_shared<Tween>(Tween::Kind::Scale, node, to, duration);
    t->SetEase(ease);
    return t;
}
}  // namespace

void CongratulationAnimation::OnEnable() {
    if (!World::HasCurrent()) return;
    TweenManager& tweens = World::Current().Tweens();
    if (Node* c = card.Get()) {
        // This reading is the true size because OnDisable put it back; a scale left in mid-pop
        // would shrink the card with each showing.
        const Vector3 laidOut = c->LocalScale();
        tweens.KillTweensOf(c);
        c->SetLocalScale(laidOut * 0.6f);
        tweens.Scale(c, laidOut, popDuration)->SetEase(Ease::OutBack);
        restoreScale_ = laidOut;  // put back on hiding, wherever the pop had got to
    }
    if (Node* t = trophy.Get()) {
        tweens.KillTweensOf(t);
        t->SetLocalScale({1, 1, 1});
        auto bounce = tweens.NewSequence(t);
        // Lets the card finish its pop first. With the default popDuration one pass takes 0.45 +
        // 0.28 + 0.5 + 0.6 = 1.83 seconds.
        bounce->AppendInterval(popDuration);
        bounce->Append(Step(t, {1.18f, 1.18f, 1}, 0.28f, Ease::OutQuad));
        bounce->Append(Step(t, {1, 1, 1}, 0.5f, Ease::InOutBounce));
        bounce->AppendInterval(0.6f);
        bounce->SetLoops(-1);
    }
    Twinkle(starLeft.Get(), 0.1f);
    Twinkle(starRight.Get(), 0.55f);
}

void CongratulationAnimation::Twinkle(Node* star, float delay) {
    if (!star) return;
    TweenManager& tweens = World::Current().Tweens();
    tweens.KillTweensOf(star);
    star->SetLocalScale({0.7f, 0.7f, 1});
    auto twinkle = tweens.NewSequence(star);
    // The delay makes the passes differ in length, 1.0 second on the left and 1.45 on the right.
    twinkle->AppendInterval(delay);
    twinkle->Append(Step(star, {1.15f, 1.15f, 1}, 0.4f, Ease::InOutSine));
    twinkle->Append(Step(star, {0.7f, 0.7f, 1}, 0.5f, Ease::InOutSine));
    twinkle->SetLoops(-1);
}

void CongratulationAnimation::OnDisable() {
    if (!World::HasCurrent()) return;
    TweenManager& tweens = World::Current().Tweens();
    // Kill first, restore after: a pop still running could overwrite the restored scale.
    for (Node* n : {card.Get(), trophy.Get(), starLeft.Get(), starRight.Get()})
        if (n) tweens.KillTweensOf(n);
    if (Node* c = card.Get()) c->SetLocalScale(restoreScale_);
}
