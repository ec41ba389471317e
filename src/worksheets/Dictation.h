#pragma once
// A picture told as a dictation: the points in drawing order, grouped into runs that one pencil
// draws without lifting. A run ends where the colour changes or where the next line does not
// start at the point the last one ended. Used by the printable worksheets.
#include <string>
#include <vector>

#include "model/ColorIndex.h"
#include "model/Figure.h"

struct DictationPoint {
    std::string name;
    int x = 0;
    int y = 0;
    bool operator==(const DictationPoint&) const = default;
};

struct DictationRun {
    ColorIndex color = ColorIndex::Red;
    std::vector<DictationPoint> points;  // at least two
    bool operator==(const DictationRun&) const = default;
};

class Dictation {
public:
    static std::vector<DictationRun> Build(const Composition& picture);
    // A whole number as printed for a child: a true minus sign (U+2212), not a hyphen.
    static std::string Number(int value);
    // "A(1; 2)"
    static std::string Point(const DictationPoint& p);
    // "Blue: A(1; 2) → B(3; 4) → C(3; 5)"
    static std::string RunText(const DictationRun& run, const std::string& colourName);
};
