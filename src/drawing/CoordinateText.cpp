#include "drawing/CoordinateText.h"

#include <cstdio>
#include <cstdlib>

std::string FormatNumber(float value) {
    // The fewest significant digits that read back as the same float.
    char buf[32];
    for (int precision = 1; precision <= 9; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, static_cast<double>(value));
        if (std::strtof(buf, nullptr) == value) break;
    }
    std::string s = buf;
    if (s == "-0") s = "0";
    return s;
}

std::string PointLabelText(const std::string& letter, Vector2 point) {
    return letter + "(" + FormatNumber(point.x) + "; " + FormatNumber(point.y) + ")";
}

std::string CoordinateText(Vector2 point) { return "(" + FormatNumber(point.x) + "; " + FormatNumber(point.y) + ")"; }

std::string FormatText(std::string format, std::initializer_list<std::string> args) {
    int i = 0;
    for (const std::string& arg : args) {
        const std::string key = "{" + std::to_string(i++) + "}";
        for (size_t at = format.find(key); at != std::string::npos; at = format.find(key, at + arg.size()))
            format.replace(at, key.size(), arg);
    }
    return format;
}
