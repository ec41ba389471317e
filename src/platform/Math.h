/*
 * Holds small value types whose operators return new values and whose comparisons are exact, so
 * two floats that differ only by rounding make their vectors unequal.
 */
#pragma once
// Small value types shared by the engine and the game: points, colours, rectangles.
#include <cmath>
#include <cstdint>

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float k) const { return {x * k, y * k}; }
    constexpr bool operator==(const Vector2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Explicit, so a 2D point does not turn into a 3D one unnoticed; z becomes 0.
    constexpr explicit Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float k) const { return {x * k, y * k, z * k}; }
    // Multiplies axis by axis: (1, 2, 3) scaled by (2, 2, 0) gives (2, 4, 0).
    constexpr Vector3 Scaled(Vector3 s) const { return {x * s.x, y * s.y, z * s.z}; }
    constexpr Vector2 xy() const { return {x, y}; }
    constexpr bool operator==(const Vector3&) const = default;
    static constexpr Vector3 One() { return {1, 1, 1}; }
};

struct Color {
    // Alpha defaults to 255, so a colour built from three channels is opaque.
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {255, 255, 255, 255}; }
    static constexpr Color Black() { return {0, 0, 0, 255}; }
    constexpr Color WithAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
};

// Axis-aligned rectangle; x, y is the lower-left corner (y up).
struct RectF {
    float x = 0, y = 0, w = 0, h = 0;
    // All four edges count as inside: with x 0 and w 10, a point at x 10 is within the range, and
    // also within that of a neighbour starting at x 10, although Overlaps() is false for the pair.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    constexpr Vector2 Center() const { return {x + w / 2, y + h / 2}; }
    // Whether the two share some area (touching edges do not count).
    constexpr bool Overlaps(const RectF& o) const { return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h; }
};
