#pragma once
// How a finished picture is fitted into a card: where the card is, the shift that centres the
// grid, and the scene units per grid unit. Unpacks with structured bindings.
#include "platform/Math.h"

struct CoefNewSize {
    Vector3 parentPosition;
    Vector3 offset;
    float coef = 0;
};
