#pragma once
// Script lines the editor tests share: the way from a first start to the main menu (two page
// turns of the onboarding, its start button) and a tap on a node of the editor's grid.
#include <cmath>
#include <string>

namespace editor_script {

inline constexpr const char* kToMainMenu = R"(wait 1
down 900 900
move 700 900
up 700 900
wait 0.5
down 900 900
move 700 900
up 700 900
wait 0.5
click OnboardingStartButton
wait 1
)";

// The editor's grid at 1080x1920: 600 canvas units square from 330 units below the top,
// centred, at 1080/768 pixels per unit; `lo`..`hi` is the range the grid shows.
inline std::string Tap(double gx, double gy, double lo = 0, double hi = 5) {
    const double unit = 1080.0 / 768, side = 600 * unit, left = (1080 - side) / 2, top = 330 * unit;
    const double t = (gx - lo) / (hi - lo), u = (hi - gy) / (hi - lo);
    return "tap " + std::to_string(std::lround(left + t * side)) + " " + std::to_string(std::lround(top + u * side)) +
           "\nframes 2\n";
}

}  // namespace editor_script
