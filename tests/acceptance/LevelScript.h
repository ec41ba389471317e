#pragma once
// Script lines that draw a picture the way a child does: the colour button of the figure's
// colour, a tap on point A, a tap on point B, a drag from A to B, released on B.
// Used by the play-through test, the play-through script of the memory measurement and the
// field benchmark.
#include <cmath>
#include <sstream>
#include <string>

#include "model/Figure.h"
#include "model/Level.h"

namespace level_script {

inline std::string Number(float v) {
    std::ostringstream o;
    o << v;
    return o.str();
}
inline std::string At(Vector2 p) { return Number(p.x) + " " + Number(p.y); }

// "B(5; 0) -> C(3; 5), red"
inline std::string Describe(const Line& line, ColorIndex colour) {
    static const char* const kWords[] = {"red", "orange", "yellow", "green", "cyan", "blue", "violet"};
    return line.nameA + "(" + Number(line.pointA.x) + "; " + Number(line.pointA.y) + ") -> " + line.nameB + "(" +
           Number(line.pointB.x) + "; " + Number(line.pointB.y) + "), " + kWords[static_cast<int>(colour)];
}

// One line; the colour button only when `pickColour`.
inline std::string DrawLine(const Line& line, ColorIndex colour, bool pickColour) {
    std::string s;
    if (pickColour) s += "click Button_" + std::to_string(static_cast<int>(colour)) + "\n";
    s += "grid-tap " + At(line.pointA) + "\n";
    s += "grid-tap " + At(line.pointB) + "\n";
    s += "grid-down " + At(line.pointA) + "\n";
    // Through a node on the way when there is one, as a finger passes over the squares.
    const Vector2 mid{std::round((line.pointA.x + line.pointB.x) / 2), std::round((line.pointA.y + line.pointB.y) / 2)};
    if (mid != line.pointA && mid != line.pointB) s += "grid-move " + At(mid) + "\n";
    s += "grid-move " + At(line.pointB) + "\n";
    s += "grid-up " + At(line.pointB) + "\n";
    return s;
}

// Waits out the congratulation delay (2 s after the last line) with a margin.
inline std::string AwaitCongratulation() { return "wait 2.5\n"; }

// From the congratulation panel to the next level.
inline std::string NextLevel() { return "click NextButton\nwait 0.5\n"; }
// Closes the promotion banner an offline game shows over the next level (when it shows one).
inline std::string CloseBanner() { return "click BannerCloseButton\nwait 0.5\n"; }

}  // namespace level_script
