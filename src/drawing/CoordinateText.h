#pragma once
// How the field writes coordinates: numbers in their shortest form (3, −4, 2.5), point labels
// as A(3; −4) and coordinate labels as (3; −4). Negative numbers carry the typographic minus
// sign (U+2212) that the menus' texts use, not a hyphen.
#include <string>

#include "platform/Math.h"

inline constexpr const char* kMinusSign = "\u2212";
std::string FormatNumber(float value);
// A leading hyphen-minus of a written number replaced by the minus sign.
std::string WithMinusSign(std::string number);
// "A(3; 4)" for letter "A" and the point (3, 4).
std::string PointLabelText(const std::string& letter, Vector2 point);
// "(3; 4)".
std::string CoordinateText(Vector2 point);
// Replaces "{0}", "{1}", ... with the arguments (localized format strings).
std::string FormatText(std::string format, std::initializer_list<std::string> args);
