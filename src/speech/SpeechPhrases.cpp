/*
 * Builds each phrase from the language's row of texts, either returned as it stands or filled in
 * through FormatText. Point joins Letter and two NumberWord results; ColourNeeded takes its word
 * from ColourName.
 */
#include "speech/SpeechPhrases.h"

#include <cmath>

#include "drawing/CoordinateText.h"
#include "model/LanguageTable.h"

namespace speech_phrases {
namespace {

const SpeechTexts& Of(Languages language) { return LanguageOf(language).speech; }

// A letter with no entry in the language's table is returned unchanged.
std::string Letter(Languages language, const std::string& letter) {
    const auto& letters = Of(language).letters;
    auto it = letters.find(letter);
    return it == letters.end() ? letter : it->second;
}

}  // namespace

std::string NumberWord(Languages language, float value) {
    const SpeechTexts& t = Of(language);
    const float whole = std::round(value);
    // Only whole values from -10 to 10 have words: 2.5 rounds to 3, differs, and goes out in
    // digits, as does 11. This also keeps the index below within 0 to 10.
    if (whole != value || std::fabs(whole) > 10) return FormatNumber(value);
    const int n = static_cast<int>(std::fabs(whole));
    const std::string& word = t.numbers[static_cast<size_t>(n)];
    // For -3 the index is 3 and the minus word goes in front.
    return whole < 0 ? t.minus + " " + word : word;
}

std::string Point(Languages language, const std::string& letter, Vector2 point) {
    return Letter(language, letter) + ": " + NumberWord(language, point.x) + ", " + NumberWord(language, point.y);
}

std::string DrawLine(Languages language) { return Of(language).drawLine; }

std::string ColourName(Languages language, ColorIndex colour) {
    const int i = static_cast<int>(colour);
    // A value outside the colour range gives an empty string instead of reading past the table.
    return i >= 0 && i < kColorCount ? Of(language).colours[static_cast<size_t>(i)] : "";
}

std::string ColourNeeded(Languages language, ColorIndex colour) {
    return FormatText(Of(language).colourNeeded, {ColourName(language, colour)});
}

std::string Finished(Languages language, const std::string& praise, const std::string& pictureName) {
    if (pictureName.empty()) return praise;
    return FormatText(Of(language).finished, {praise, pictureName});
}

}  // namespace speech_phrases
