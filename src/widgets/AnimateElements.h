#pragma once
// The gentle endless pulse (grow by 10 %, shrink back) of the indicator that carries the point
// label the player must find next. The drawing engine starts and stops it.
#include <memory>

#include "platform/Component.h"
#include "platform/Tween.h"

class Sequence;
class TextLabel;

class AnimateElements : public ComponentT<AnimateElements> {
public:
    // Set in the scene.
    Ease _forwardEase = Ease::InOutSine;
    Ease _backWardEase = Ease::InOutSine;
    float _animationTime = 0.45f;  // s of each half of the pulse

    bool IsRunned() const { return isRunned_; }

    // Pulses the element that holds `label` (the label's parent).
    void StartFirstButtonAnimation(TextLabel* label);
    // Stops where it stands: the element keeps its current scale.
    void StopFirstButtonAnimation();

    void Start() override;
    void OnDestroy() override;

private:
    bool isRunned_ = false;
    std::shared_ptr<Sequence> _firstSequence;
};
