#pragma once
// What the game says aloud, in each language: the point to find, what to do once both points
// are found, the colour a line needs and the praise for a finished picture. Plain text for the
// speech engine, from the phrases of the language's row; the dictation voice calls these and
// tests check them.
#include <string>

#include "model/ColorIndex.h"
#include "model/Languages.h"
#include "platform/Math.h"

namespace speech_phrases {

// A number as a word: "two", "minus three"; numbers without a word are written in digits.
std::string NumberWord(Languages language, float value);
// "A: two, three". `letter` is the label's Latin letter; a language may say it as a letter of
// its own (Russian and Ukrainian the Cyrillic one), the way the teacher reads it out.
std::string Point(Languages language, const std::string& letter, Vector2 point);
// "Now draw the line."
std::string DrawLine(Languages language);
// "This line needs blue."
std::string ColourNeeded(Languages language, ColorIndex colour);
// The colour's name as a child says it, lower case: "blue".
std::string ColourName(Languages language, ColorIndex colour);
// `praise` ("Well done!") and the picture's name: "Well done! Your picture is ready: House."
std::string Finished(Languages language, const std::string& praise, const std::string& pictureName);

}  // namespace speech_phrases
