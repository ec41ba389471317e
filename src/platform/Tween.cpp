/*
 * Animates node scale and position over time. TweenManager::Update advances the tweens and
 * sequences it created; a Tween turns elapsed time into an eased fraction and applies it to its
 * node, while a Sequence plays its steps in order and hands unused time on to the next. Advance
 * returns true while there is more to play. Finished and killed items are only flagged at first,
 * and are removed at the end of Update.
 */
#include "platform/Tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Node.h"
#include "platform/Time.h"

namespace {
// Four parabolas that meet at 1. The first reaches 1 at t = 1/2.75, and the others dip to 0.75,
// 0.9375 and 0.984375 before returning to 1; at t = 1 the last gives 0.015625 + 0.984375 = 1.
float OutBounce(float t) {
    constexpr float n1 = 7.5625f, d1 = 2.75f;
    if (t < 1 / d1) return n1 * t * t;
    if (t < 2 / d1) { t -= 1.5f / d1; return n1 * t * t + 0.75f; }
    if (t < 2.5f / d1) { t -= 2.25f / d1; return n1 * t * t + 0.9375f; }
    t -= 2.625f / d1;
    return n1 * t * t + 0.984375f;
}
}  // namespace

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutSine: return -(std::cos(std::numbers::pi_v<float> * t) - 1) / 2;
        case Ease::InOutBounce:
            // Each half is a bounce at half size, the first one mirrored. For t = 0.25,
            // OutBounce(0.5) is 0.765625, giving about 0.117; for t = 0.75 it gives about 0.883.
            return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
        case Ease::OutBack: {
            constexpr float c1 = 1.70158f, c3 = c1 + 1;
            // Goes past the target before settling: t = 0.5 gives about 1.088, and t = 1 gives
            // exactly 1.
            return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
        }
        case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    }
    return t;
}

Tween::Tween(Kind kind, Node* node, Vector3 to, float duration)
    : kind_(kind), node_(node), to_(to), duration_(std::max(0.0f, duration)) {}

// Runs on the first Advance, not at construction, so a step in a sequence starts from where the
// earlier steps left the node.
void Tween::Capture() {
    Node* n = node_.Get();
    if (!n) return;
    switch (kind_) {
        case Kind::Scale: from_ = n->LocalScale(); break;
        case Kind::LocalMove: from_ = n->LocalPosition(); break;
        case Kind::Move: from_ = n->Position(); break;
        default: break;
    }
    captured_ = true;
}

void Tween::Apply(float k) {
    Node* n = node_.Get();
    if (!n) return;
    // k may exceed 1 with OutBack, which carries the node beyond to_ for a while.
    Vector3 v = from_ + (to_ - from_) * k;
    switch (kind_) {
        case Kind::Scale:
            n->SetLocalScale(v);
            n->MarkScaleAnimated(Time::frameCount);
            break;
        case Kind::LocalMove: n->SetLocalPosition(v); break;
        case Kind::Move: n->SetPosition(v); break;
        default: break;
    }
}

void Tween::Kill(bool complete) {
    if (killed_ || finished_) return;
    // Set before the callback, so a Kill from inside it returns at once. With `complete` only the
    // callback runs; the node stays where it is and is not moved to to_.
    killed_ = true;
    if (complete && onComplete_) onComplete_();
}

// from_ and captured_ are kept, so a replay starts from the same place as the first run. killed_
// is kept too: a killed tween stays dead.
void Tween::Restart() {
    elapsed_ = 0;
    finished_ = false;
    loopsDone_ = 0;
}

bool Tween::Advance(float dt) {
    if (killed_ || finished_) return false;
    // Delay and Callback steps have no node by design; for the other kinds a vanished node ends
    // the tween without onComplete_.
    if (kind_ != Kind::Delay && kind_ != Kind::Callback && !node_.Get()) { killed_ = true; return false; }
    if (kind_ == Kind::Callback) {
        finished_ = true;
        if (callback_) callback_();
        return false;
    }
    if (!captured_) Capture();
    elapsed_ += dt;
    while (true) {
        if (duration_ <= 0 || elapsed_ >= duration_) {
            Apply(Evaluate(ease_, 1));
            ++loopsDone_;
            // A negative loops_ repeats forever; 0 and 1 both play once.
            if (loops_ < 0 || loopsDone_ < loops_) {
                float over = duration_ > 0 ? elapsed_ - duration_ : 0;
                // Carries the overshoot into the next loop to keep the rhythm: with a duration of
                // 0.5 and 0.6 elapsed, the next loop begins at 0.1.
                elapsed_ = over;
                if (duration_ <= 0) return true;  // an endless zero-length loop waits for the next frame
                continue;
            }
            finished_ = true;
            if (onComplete_) onComplete_();
            return false;
        }
        Apply(Evaluate(ease_, elapsed_ / duration_));
        return true;
    }
}

Sequence::Sequence(Node* owner) : owner_(owner) {}

Sequence& Sequence::Append(std::shared_ptr<Tween> t) {
    steps_.push_back(std::move(t));
    return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
    steps_.push_back(std::make_shared<Tween>(Tween::Kind::Delay, nullptr, Vector3{}, seconds));
    steps_.back()->SetEase(Ease::Linear);
    return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    auto t = std::make_shared<Tween>(Tween::Kind::Callback, nullptr, Vector3{}, 0);
    t->callback_ = std::move(fn);
    steps_.push_back(std::move(t));
    return *this;
}
void Sequence::Kill() { killed_ = true; }

bool Sequence::Advance(float dt) {
    if (killed_ || finished_) return false;
    if (steps_.empty()) { finished_ = true; return false; }
    // Each step consumes what it needs of dt; the rest flows into the next step.
    int guard = 0;
    while (dt >= 0 && !killed_) {
        Tween& step = *steps_[index_];
        float before = step.elapsed_;
        bool running = step.Advance(dt);
        if (running) return true;
        float used = step.duration_ - before;
        // With dt = 0.1 and 0.04 left in the step, 0.06 goes to the next one. A callback has zero
        // duration and uses nothing.
        dt = std::max(0.0f, dt - std::max(0.0f, used));
        ++index_;
        if (index_ >= steps_.size()) {
            ++loopsDone_;
            if (loops_ < 0 || loopsDone_ < loops_) {
                index_ = 0;
                for (auto& s : steps_) s->Restart();
                // The fifth wrap within one call ends the frame's work; without this limit, steps
                // that use no time would spin here forever.
                if (++guard > 4) return true;  // a loop of zero-length steps waits for the next frame
            } else {
                finished_ = true;
                if (onComplete_) onComplete_();
                return false;
            }
        }
        // When a step ends exactly with dt used up, the next step, even a callback, waits for the
        // next frame.
        if (dt <= 0) return true;
    }
    // A callback may have killed the sequence, which ends the loop above.
    return !killed_;
}

std::shared_ptr<Tween> TweenManager::Scale(Node* node, Vector3 to, float duration) {
    auto t = std::make_shared<Tween>(Tween::Kind::Scale, node, to, duration);
    tweens_.push_back(t);
    return t;
}
std::shared_ptr<Tween> TweenManager::LocalMove(Node* node, Vector3 to, float duration) {
    auto t = std::make_shared<Tween>(Tween::Kind::LocalMove, node, to, duration);
    tweens_.push_back(t);
    return t;
}
std::shared_ptr<Tween> TweenManager::Move(Node* node, Vector3 to, float duration) {
    auto t = std::make_shared<Tween>(Tween::Kind::Move, node, to, duration);
    tweens_.push_back(t);
    return t;
}
std::shared_ptr<Sequence> TweenManager::NewSequence(Node* owner) {
    auto s = std::make_shared<Sequence>(owner);
    sequences_.push_back(s);
    return s;
}

// One step on the node is enough to kill its whole sequence. Pass a real node: Delay and Callback
// steps hold none, so null would match them. No completion callbacks run, and the lists are left
// for Update to clean.
void TweenManager::KillTweensOf(const Node* node) {
    for (auto& t : tweens_)
        if (t->node_.Get() == node) t->Kill();
    for (auto& s : sequences_) {
        if (s->owner_.Get() == node) s->Kill();
        for (auto& step : s->steps_)
            if (step->node_.Get() == node) s->Kill();
    }
}

void TweenManager::Update(float dt) {
    // Tweens made while updating start on the next frame.
    auto tweens = tweens_;
    // Walks a copy, so callbacks may add tweens to tweens_ without disturbing the loop, and the
    // shared pointers keep each item alive meanwhile.
    for (auto& t : tweens) {
        Node* n = t->node_.Get();
        if (!n) { t->killed_ = true; continue; }
        // An inactive node pauses its tween: no time is added until the node is active again.
        if (!t->Alive() || !n->ActiveInHierarchy()) continue;
        t->Advance(dt);
    }
    auto sequences = sequences_;
    for (auto& s : sequences) {
        Node* owner = s->owner_.Get();
        if (!owner) { s->killed_ = true; continue; }
        if (!s->Alive() || !owner->ActiveInHierarchy()) continue;
        s->Advance(dt);
    }
    std::erase_if(tweens_, [](const auto& t) { return !t->Alive() || !t->node_.Get(); });
    std::erase_if(sequences_, [](const auto& s) { return !s->Alive() || !s->owner_.Get(); });
}
