#pragma once
// Generational handles: an owner holds a LifeToken; others keep a weak reference and check it
// before use, so nothing that outlives a frame touches a destroyed node or component.
#include <functional>
#include <memory>
#include <type_traits>

class LifeToken {
public:
    LifeToken() : alive_(std::make_shared<char>(1)) {}
    LifeToken(const LifeToken&) : LifeToken() {}  // a copy is a new life
    LifeToken& operator=(const LifeToken&) { return *this; }
    std::weak_ptr<const void> Weak() const { return alive_; }
    void Kill() { alive_.reset(); }
    bool Alive() const { return alive_ != nullptr; }

private:
    std::shared_ptr<char> alive_;
};

// A pointer that knows when its target died.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* p) : ptr_(p), life_(p ? p->Life() : std::weak_ptr<const void>{}) {}
    T* Get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& o) const { return Get() == o.Get(); }

private:
    T* ptr_ = nullptr;
    std::weak_ptr<const void> life_;
};

// A callback tied to an owner (a node or a component): it does nothing once the owner died, and
// it is handed the owner, so it needs no pointer of its own that could outlive it. `fn` takes
// the owner (a member function or a callable of Owner&) or nothing.
template <class Owner, class Fn>
std::function<void()> Bound(Owner* owner, Fn fn) {
    return [owner = Handle<Owner>(owner), fn = std::move(fn)]() mutable {
        Owner* o = owner.Get();
        if (!o) return;
        if constexpr (std::is_invocable_v<Fn&, Owner&>)
            std::invoke(fn, *o);
        else
            fn();
    };
}
