/*
 * Checks the touch-up after a greedy word wrap: when a paragraph's last line is one short word,
 * the word before it comes down to join it. The lines are edited in place from a given first
 * index, and a callback from the caller decides whether a line fits, so the tests can measure in
 * letters without a font.
 */
#include "platform/TextWrap.h"

#include <gtest/gtest.h>

namespace {
struct WrapCase {
    const char* name;
    std::vector<std::string> lines;  // one paragraph as the greedy wrap left it
    size_t width;                    // letters per line
    std::vector<std::string> want;
};

// Counts the bytes that are not UTF-8 continuations (10xxxxxx), so "осі y." is 6 letters though it
// takes 9 bytes.
size_t Letters(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}
}  // namespace

TEST(TextWrapTest, ALoneShortLastWordTakesTheWordBeforeItAlong) {
    // In ItMustStillFit the joined line "bbbbbbbbbb c." would be 13 letters against a width of 12,
    // so nothing moves.
    const WrapCase cases[] = {
        {"CyrillicLetterAndDot", {"потім піднімися до 4 уздовж осі", "y."}, 40, {"потім піднімися до 4 уздовж", "осі y."}},
        {"OneLetter", {"Draw the roof and", "a"}, 20, {"Draw the roof", "and a"}},
        {"LongLastWordStays", {"Tap the first point, then the", "second."}, 40, {"Tap the first point, then the", "second."}},
        {"TwoWordsOnTheLastLineStay", {"Find the point", "on x."}, 40, {"Find the point", "on x."}},
        {"NothingToMoveWhenTheLineAboveIsOneWord", {"Supercalifragilistic", "up."}, 20, {"Supercalifragilistic", "up."}},
        {"ItMustStillFit", {"aaaa bbbbbbbbbb", "c."}, 12, {"aaaa bbbbbbbbbb", "c."}},
        {"OneLineParagraph", {"Hi."}, 20, {"Hi."}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines = c.lines;
        AvoidLoneShortLastWord(lines, 0, [&](const std::string& l) { return Letters(l) <= c.width; });
        EXPECT_EQ(lines, c.want) << c.name;
    }
}

TEST(TextWrapTest, OnlyTheParagraphFromFirstIsTouched) {
    std::vector<std::string> lines = {"An earlier paragraph", "ok", "This one ends in", "a"};
    AvoidLoneShortLastWord(lines, 2, [](const std::string&) { return true; });
    EXPECT_EQ(lines, (std::vector<std::string>{"An earlier paragraph", "ok", "This one ends", "in a"}));
    std::vector<std::string> single = {"An earlier paragraph", "ok", "Alone"};
    // Everything fits here, so the start index alone keeps "ok" from being pulled down to "Alone".
    AvoidLoneShortLastWord(single, 2, [](const std::string&) { return true; });
    EXPECT_EQ(single[1], "ok") << "a one-line paragraph never reaches into the one before";
}
