/*
 * Chains a picture's lines, in stored order, into runs of points and turns those into text.
 * RunText() relies on Point() and that on Number(), so coordinates in a run get the true minus
 * sign.
 */
#include "worksheets/Dictation.h"

#include <cmath>

namespace {
// Rounds rather than truncates, so that 2.9999 and 3 compare as the same point in Build().
DictationPoint At(const Vector2& p, const std::string& name) {
    return {name, static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
}
}  // namespace

std::vector<DictationRun> Dictation::Build(const Composition& picture) {
    std::vector<DictationRun> runs;
    for (const Figure& figure : picture) {
        for (const Line& line : figure.lines) {
            DictationPoint a = At(line.pointA, line.nameA);
            DictationPoint b = At(line.pointB, line.nameB);
            // Names count in the comparison too. A run may go on into the next figure when colour
            // and point match.
            bool continues = !runs.empty() && runs.back().color == figure.colorIndex && runs.back().points.back() == a;
            if (!continues) runs.push_back({figure.colorIndex, {a}});
            runs.back().points.push_back(b);
        }
    }
    return runs;
}

std::string Dictation::Number(int value) {
    if (value >= 0) return std::to_string(value);
    // Widened before negating, because the lowest int has no positive counterpart in int.
    return "\u2212" + std::to_string(-static_cast<long long>(value));
}

std::string Dictation::Point(const DictationPoint& p) {
    return p.name + "(" + Number(p.x) + "; " + Number(p.y) + ")";
}

std::string Dictation::RunText(const DictationRun& run, const std::string& colourName) {
    std::string text = colourName + ":";
    for (size_t i = 0; i < run.points.size(); ++i) text += (i == 0 ? " " : " \u2192 ") + Point(run.points[i]);
    return text;
}
