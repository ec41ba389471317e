#pragma once
// Scale coefficient of the field: the cell size divides by forwardPow, the axes grow by backPow.
struct Pow {
    float forwardPow = 1;
    float backPow = 1;

    Pow() = default;
    Pow(float forward, float back) : forwardPow(forward), backPow(back) {}
};
