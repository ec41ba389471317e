#pragma once
// Scale and move tweens on game time, bound to their node: a tween dies with its node and holds
// still while the node is inactive. Sequences chain tweens and may loop forever.
#include <functional>
#include <memory>
#include <vector>

#include "platform/LifeToken.h"
#include "platform/Math.h"

class Node;

enum class Ease { Linear, InOutBounce, OutCubic, InOutSine, OutBack, OutQuad };

// Pure easing functions of t in [0, 1].
float Evaluate(Ease ease, float t);

class Tween {
public:
    enum class Kind { Scale, LocalMove, Move, Delay, Callback };
    Tween(Kind kind, Node* node, Vector3 to, float duration);

    Tween& SetEase(Ease e) { ease_ = e; return *this; }
    // -1 loops forever; each loop starts again from the start value.
    Tween& SetLoops(int loops) { loops_ = loops; return *this; }
    Tween& OnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); return *this; }
    void Kill(bool complete = false);
    bool Alive() const { return !killed_ && !finished_; }

    // Advances by dt; returns true while it still runs. Used by the manager and by sequences.
    bool Advance(float dt);
    void Restart();

private:
    friend class Sequence;
    friend class TweenManager;
    void Capture();
    void Apply(float k);

    Kind kind_;
    Handle<Node> node_;
    Vector3 from_{}, to_{};
    float duration_;
    float elapsed_ = 0;
    int loops_ = 1;
    int loopsDone_ = 0;
    Ease ease_ = Ease::OutQuad;
    bool captured_ = false;
    bool killed_ = false;
    bool finished_ = false;
    std::function<void()> onComplete_;
    std::function<void()> callback_;  // Kind::Callback
};

class Sequence {
public:
    friend class TweenManager;
    explicit Sequence(Node* owner);
    Sequence& Append(std::shared_ptr<Tween> t);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& SetLoops(int loops) { loops_ = loops; return *this; }
    Sequence& OnComplete(std::function<void()> fn) { onComplete_ = std::move(fn); return *this; }
    void Kill();
    bool Alive() const { return !killed_ && !finished_; }
    bool Advance(float dt);

private:
    Handle<Node> owner_;
    std::vector<std::shared_ptr<Tween>> steps_;
    size_t index_ = 0;
    int loops_ = 1;
    int loopsDone_ = 0;
    bool killed_ = false;
    bool finished_ = false;
    std::function<void()> onComplete_;
};

// Runs every live tween once per frame; owned by the World.
class TweenManager {
public:
    std::shared_ptr<Tween> Scale(Node* node, Vector3 to, float duration);
    std::shared_ptr<Tween> Scale(Node* node, float to, float duration) { return Scale(node, Vector3{to, to, to}, duration); }
    std::shared_ptr<Tween> LocalMove(Node* node, Vector3 to, float duration);
    std::shared_ptr<Tween> Move(Node* node, Vector3 to, float duration);
    std::shared_ptr<Sequence> NewSequence(Node* owner);
    // Kills every tween of a node (DOKill).
    void KillTweensOf(const Node* node);
    void Update(float dt);
    size_t Count() const { return tweens_.size() + sequences_.size(); }
    bool AnyRunning() const { return !tweens_.empty() || !sequences_.empty(); }
    void Clear() { tweens_.clear(); sequences_.clear(); }

private:
    std::vector<std::shared_ptr<Tween>> tweens_;
    std::vector<std::shared_ptr<Sequence>> sequences_;
};
