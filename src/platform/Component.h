#pragma once
// Base of every behaviour attached to a Node. Lifecycle, as the game expects of its engine:
// Awake when the node is first active, OnEnable/OnDisable with the active state, Start once
// before the first Update (on the frame after creation), Update each frame, OnDestroy at the
// end of the frame in which it was destroyed.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/LifeToken.h"
#include "platform/Routine.h"

class Node;
class World;

class Component {
public:
    Component() = default;
    Component(const Component& other) : enabled_(other.enabled_) {}  // node, life and state are not copied
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    Node* GetNode() const { return node_; }
    Node* gameObject() const { return node_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and on a node that is active in the hierarchy.
    bool IsActiveAndEnabled() const;
    bool DestroyPending() const { return destroyPending_; }

    std::weak_ptr<const void> Life() const { return life_.Weak(); }

    // Runs the routine at once up to its first wait; it then resumes in the frame loop and
    // ends with this component (destroyed) or its node (deactivated).
    RoutineHandle StartRoutine(Routine routine);

    virtual std::unique_ptr<Component> CloneComponent() const = 0;
    // False when the component's class keeps the empty Update: the frame loop then leaves it
    // out once it has started (a scene can hold thousands of such components).
    virtual bool HasUpdate() const { return true; }

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // The node's UI rectangle changed size.
    virtual void OnRectSizeChanged() {}
    // The application was paused or resumed.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Node;
    friend class World;
    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool destroyPending_ = false;
    // What the frame loop draws of this component, found by World on first use (a cast per
    // component per frame was most of a frame's cost in a scene of a few thousand nodes).
    mutable unsigned char drawKinds_ = 0;
    LifeToken life_;
};

// CRTP helper: gives a component Clone() from its copy constructor.
template <class Derived, class Base = Component>
class ComponentT : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> CloneComponent() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    bool HasUpdate() const override {
        // An Update this class cannot see (private) counts as one.
        if constexpr (requires { &Derived::Update; })
            return !std::is_same_v<decltype(&Derived::Update), void (Component::*)()>;
        else
            return true;
    }
};
