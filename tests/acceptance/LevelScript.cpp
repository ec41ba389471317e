#include "LevelScript.h"

#include <cmath>
#include <sstream>

namespace level_script {
namespace {
std::string G(float v) {
    std::ostringstream o;
    o << v;
    return o.str();
}
std::string At(Vector2 p) { return G(p.x) + " " + G(p.y); }
const char* kColourWords[] = {"red", "orange", "yellow", "green", "cyan", "blue", "violet"};
}  // namespace

std::string Describe(const Line& line, ColorIndex colour) {
    return line.nameA + "(" + G(line.pointA.x) + "; " + G(line.pointA.y) + ") -> " + line.nameB + "(" +
           G(line.pointB.x) + "; " + G(line.pointB.y) + "), " + kColourWords[static_cast<int>(colour)];
}

std::string DrawLine(const Line& line, ColorIndex colour, bool pickColour) {
    std::string s;
    if (pickColour) s += "click Button_" + std::to_string(static_cast<int>(colour)) + "\n";
    s += "grid-tap " + At(line.pointA) + "\n";
    s += "grid-tap " + At(line.pointB) + "\n";
    s += "grid-down " + At(line.pointA) + "\n";
    // Through a node on the way when there is one, as a finger passes over the squares.
    const Vector2 mid{std::round((line.pointA.x + line.pointB.x) / 2), std::round((line.pointA.y + line.pointB.y) / 2)};
    if (mid != line.pointA && mid != line.pointB) s += "grid-move " + At(mid) + "\n";
    // Reaching B ends the drag's line; each further drag event then does one step of the
    // bookkeeping: fix the line, count it, read the next figure.
    for (int i = 0; i < 4; ++i) s += "grid-move " + At(line.pointB) + "\n";
    s += "grid-up " + At(line.pointB) + "\n";
    return s;
}

std::string AwaitCongratulation() { return "wait 2.5\n"; }

std::string NextLevel() { return "click NextButton\nwait 0.5\n"; }

std::string CloseBanner() { return "click BannerCloseButton\nwait 0.5\n"; }

}  // namespace level_script
