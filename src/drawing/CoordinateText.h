#pragma once
// How the field writes coordinates: numbers in their shortest form (3, -4, 2.5), point labels
// as A(3; -4) and coordinate labels as (3; -4).
#include <string>

#include "platform/Math.h"

std::string FormatNumber(float value);
// "A(3; 4)" for letter "A" and the point (3, 4).
std::string PointLabelText(const std::string& letter, Vector2 point);
// "(3; 4)".
std::string CoordinateText(Vector2 point);
// Replaces "{0}", "{1}", ... with the arguments (localized format strings).
std::string FormatText(std::string format, std::initializer_list<std::string> args);
