#include "drawing/CoordinateText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

std::string FormatNumber(float value) {
    // The fewest significant digits that read back as the same float, written out in full
    // (10, not 1e+01) for any number a field can show.
    char buf[64];
    const bool plain = std::fabs(value) < 1e15f;
    for (int precision = 1; precision <= 9; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, static_cast<double>(value));
        if (plain && std::strchr(buf, 'e')) continue;
        if (std::strtof(buf, nullptr) == value) break;
    }
    if (plain && std::strchr(buf, 'e')) std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(value));
    std::string s = buf;
    if (s == "-0") s = "0";
    return WithMinusSign(s);
}

std::string WithMinusSign(std::string number) {
    if (!number.empty() && number[0] == '-') number.replace(0, 1, kMinusSign);
    return number;
}

std::string PointLabelText(const std::string& letter, Vector2 point) {
    return letter + "(" + FormatNumber(point.x) + "; " + FormatNumber(point.y) + ")";
}

// Built by appending: `"(" + text` makes g++ 12 -O3 warn (-Wrestrict) wrongly.
std::string CoordinateText(Vector2 point) {
    std::string text = "(";
    text += FormatNumber(point.x);
    text += "; ";
    text += FormatNumber(point.y);
    text += ')';
    return text;
}

std::string FormatText(std::string format, std::initializer_list<std::string> args) {
    int i = 0;
    for (const std::string& arg : args) {
        std::string key = "{";
        (key += std::to_string(i++)) += '}';
        for (size_t at = format.find(key); at != std::string::npos; at = format.find(key, at + arg.size()))
            format.replace(at, key.size(), arg);
    }
    return format;
}
