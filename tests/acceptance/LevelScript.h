#pragma once
// Script lines that draw a picture the way a child does: the colour button of the figure's
// colour, a tap on point A, a tap on point B, a drag from A to B that goes on moving at B for
// the three events the drawing engine takes to fix and count the line and read the next figure. Used by the play-through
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

// From the congratulation panel to the next level.
std::string NextLevel();
// Closes the promotion banner an offline game shows over the next level (when it shows one).
std::string CloseBanner();

}  // namespace level_script
