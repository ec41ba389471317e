#pragma once
// Singleton whose registered instance survives scene loads: its object moves under the world's
// persistent root when it wakes. Used by Progress and BannerModule.
#include "model/Singleton.h"
#include "platform/World.h"

template <class T>
class PersistentSingleton : public Singleton<T> {
public:
    void Awake() override {
        Singleton<T>::Awake();
        if (this->IsRegisteredInstance() && World::HasCurrent()) World::Current().DontDestroyOnLoad(this->GetNode());
    }
};
