#pragma once
// Bool/int conversions used where flags are stored as numbers.
struct BasicTypesConverter {
    static constexpr int ToInt(bool value) { return value ? 1 : 0; }
    static constexpr bool ToBool(int value) { return value != 0; }
};
