/*
 * Pins the wording of the spoken phrases in English, Russian and Ukrainian. The phrase functions
 * are called directly, with no engine or sound output, and whole strings are compared, so a
 * changed comma or space fails as well.
 */
#include <gtest/gtest.h>

#include "speech/SpeechPhrases.h"

namespace sp = speech_phrases;

namespace {
struct PointCase {
    Languages language;
    // The letter is given in Latin script for each language, and the phrase carries the local one:
    // B is said as Б in Russian and Ukrainian.
    const char* letter;
    Vector2 point;
    const char* said;
};
// The sign becomes a word of its own and zero takes none: (-2, 0) is said as "minus two, zero".
// Each language has its own words for both.
const PointCase kPoints[] = {
    {Languages::English, "A", {2, 3}, "A: two, three"},
    {Languages::Russian, "A", {2, 3}, "А: два, три"},
    {Languages::Ukrainian, "A", {2, 3}, "А: два, три"},
    {Languages::English, "B", {-2, 0}, "B: minus two, zero"},
    {Languages::Russian, "B", {-2, 0}, "Б: минус два, ноль"},
    {Languages::Ukrainian, "B", {-5, 10}, "Б: мінус п'ять, десять"},
    {Languages::English, "A", {10, -5}, "A: ten, minus five"},
    {Languages::Russian, "A", {0, 10}, "А: ноль, десять"},
    {Languages::Ukrainian, "B", {0, -4}, "Б: нуль, мінус чотири"},
    // Beyond the words a field needs, the digits are left to the voice.
    {Languages::English, "A", {2.5f, 11}, "A: 2.5, 11"},
};
}  // namespace

TEST(SpeechPhrasesTest, PointsAreSaidAsLetterAndNumberWords) {
    for (const PointCase& c : kPoints)
        EXPECT_EQ(sp::Point(c.language, c.letter, c.point), c.said) << c.said;
}

TEST(SpeechPhrasesTest, TheOtherPhrasesInEachLanguage) {
    struct Case {
        Languages language;
        const char* drawLine;
        const char* needsBlue;
        // Cyan must be named apart from blue in each language, or the child could not tell which
        // of the two to pick.
        const char* needsCyan;
        const char* finished;
    };
    const Case cases[] = {
        {Languages::English, "Now draw the line.", "This line needs blue.", "This line needs light blue.",
         "Well done! Your picture is ready: House."},
        {Languages::Russian, "Теперь проведи линию.", "Нужен синий цвет.", "Нужен голубой цвет.",
         "Молодец! Картинка готова: Домик."},
        {Languages::Ukrainian, "Тепер проведи лінію.", "Потрібен синій колір.", "Потрібен блакитний колір.",
         "Молодець! Малюнок готовий: Будиночок."},
    };
    // Both lists are indexed by the numeric value of the language, so their order must match the
    // enum: English, Russian, Ukrainian.
    const char* names[] = {"House", "Домик", "Будиночок"};
    const char* praise[] = {"Well done!", "Молодец!", "Молодець!"};
    for (const Case& c : cases) {
        const int i = static_cast<int>(c.language);
        EXPECT_EQ(sp::DrawLine(c.language), c.drawLine);
        EXPECT_EQ(sp::ColourNeeded(c.language, ColorIndex::Blue), c.needsBlue);
        EXPECT_EQ(sp::ColourNeeded(c.language, ColorIndex::Cyan), c.needsCyan);
        EXPECT_EQ(sp::Finished(c.language, praise[i], names[i]), c.finished);
        // An empty name drops the whole second sentence, so the voice does not announce a picture
        // and then stop at the colon.
        EXPECT_EQ(sp::Finished(c.language, praise[i], ""), praise[i]) << "no name, just the praise";
    }
}
