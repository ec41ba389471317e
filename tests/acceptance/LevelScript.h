#pragma once
// Script lines that draw a picture the way a child does: the colour button of the figure's
// colour, a tap on point A, a tap on point B, a drag from A to B, and the taps the drawing
// engine takes to fix and count the line and read the next figure. Used by the play-through
// test and by the play-through script for the memory measurement.
#include <string>

#include "model/Figure.h"
#include "model/Level.h"

namespace level_script {

// "B(5; 0) -> C(3; 5), red"
std::string Describe(const Line& line, ColorIndex colour);

// One line; the colour button only when `pickColour`.
std::string DrawLine(const Line& line, ColorIndex colour, bool pickColour);

// Waits out the congratulation delay (2 s after the last line) with a margin.
std::string AwaitCongratulation();

// From the congratulation panel to the next level: the next button, then the promotion banner
// that an offline game shows over it, closed.
std::string NextLevel();

}  // namespace level_script
