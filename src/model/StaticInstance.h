#pragma once
// Component base that publishes the last created component of type T as T::Instance(). Derived
// classes that override Awake, OnDestroy or OnApplicationQuit call the base version first.
#include "platform/Component.h"
#include "platform/LifeToken.h"
#include "platform/Node.h"

template <class T>
class StaticInstance : public ComponentT<T> {
public:
    static T* Instance() { return instance.Get(); }

    void Awake() override { instance = Handle<T>(static_cast<T*>(this)); }
    // Quitting clears the instance and takes its object down with it.
    void OnApplicationQuit() override {
        instance = Handle<T>();
        Node::Destroy(this->GetNode());
    }
    void OnDestroy() override {
        if (instance.Get() == this) instance = Handle<T>();
    }

protected:
    // A handle, so a component destroyed without notice never reads as the instance.
    static inline Handle<T> instance;
};
