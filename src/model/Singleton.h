#pragma once
// Component base that keeps the first registered T: a later T destroys its own object when it
// wakes, and Instance() still names the first.
#include "model/StaticInstance.h"

template <class T>
class Singleton : public StaticInstance<T> {
public:
    void Awake() override {
        T* current = StaticInstance<T>::Instance();
        if (current && current != this) {
            Node::Destroy(this->GetNode());
            return;
        }
        StaticInstance<T>::Awake();
    }
    // False for a duplicate that is about to go (derived classes skip their own set-up then).
    bool IsRegisteredInstance() const { return StaticInstance<T>::Instance() == this; }
};
