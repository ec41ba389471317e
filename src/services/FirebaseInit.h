#pragma once
// Kept in the first scene beside GoogleAnaliticsBase; the analytics start-up needs nothing from
// it, so it does nothing when it starts.
#include "platform/Component.h"

class FirebaseInit : public ComponentT<FirebaseInit> {
public:
    void Start() override {}
};
