// The texts on the game field as a child reads them: the instruction caption in each language,
// the praise once the picture is complete, minus signs and the axis letters.
#include <gtest/gtest.h>

#include <regex>

#include "GameSceneKit.h"
#include "field/FieldManager.h"
#include "scene/PointListLoad.h"

namespace {
using scene_test::GameSceneTest;

// Three UTF-8 bytes make up this one sign, so it is searched for as a string, while the ASCII
// hyphen can be searched for as a single char.
const std::string kMinus = "\xE2\x88\x92";  // U+2212, as in the menus
const std::string kNoBreak = "\xC2\xA0";    // U+00A0

struct FieldTextTest : GameSceneTest {
    std::string Caption() const { return DrawingEngine()->_inputCoordinateText->Text(); }
};
}  // namespace

TEST_F(FieldTextTest, TheMarkPromptReadsWellWithOnePointAndWithTwo) {
    struct Case { const char* code; const char* mark; };
    for (const Case& c : {Case{"en", "Mark"}, Case{"ru", "Отметь"}, Case{"uk", "Познач"}}) {
        SCOPED_TRACE(c.code);
        Open(Level::Easy, 1);
        // A language change writes the caption with both points of the line.
        LocalizationManager::SetLanguage(c.code);
        Frames(3);
        EXPECT_EQ(Caption(), std::string(c.mark) + " A(1; 0) ; B(5; 0)") << "two points";
        Click("Button_0");  // red, the first figure's colour
        // (1, 0) is point A of the first line; once it is accepted, only B is left for the caption
        // to ask for.
        TapGrid(1, 0);
        EXPECT_EQ(Caption(), std::string(c.mark) + " B(5; 0)") << "one point";
    }
    // The loop ends in Ukrainian, and the language belongs to the service rather than to the
    // scene, so it is set back here.
    LocalizationManager::SetLanguage("en");
}

TEST_F(FieldTextTest, OnceThePictureIsCompleteTheCaptionPraisesInsteadOfAskingForADrag) {
    Open(Level::Easy, 1);
    DrawLines();
    EXPECT_EQ(Caption(), "Well done!");
    // 1.5 s stays below the 2 s after which the card appears.
    Seconds(1.5f);
    EXPECT_EQ(Active("Congratulation"), nullptr) << "still the wait before the card";
    EXPECT_EQ(Caption(), "Well done!");
}

TEST_F(FieldTextTest, NegativeCoordinatesCarryTheMinusSignOnTheFieldAndInTheList) {
    Open(Level::Hard, 1);
    std::vector<std::string> texts;
    // Children 0 and 2 of a list item each hold a label as their first child; a change to the
    // item's layout has to be followed here.
    for (auto& item : Action()->pointListLoad->items)
        for (size_t holder : {0u, 2u}) texts.push_back(item->Child(holder)->Child(0)->GetComponent<TextLabel>()->Text());
    for (const auto& n : Field()->numbersNegative)
        if (Node* node = n.Get()) texts.push_back(node->GetComponentInChildren<TextLabel>(true)->Text());
    for (TextLabel* label : {DrawingEngine()->currentPointA.Get(), DrawingEngine()->currentPointB.Get()})
        texts.push_back(label->Text());
    // Finding no hyphen would also hold for a picture without negative numbers, so at least one
    // text must contain the real minus sign.
    bool negative = false;
    for (const std::string& t : texts) {
        EXPECT_EQ(t.find('-'), std::string::npos) << t;
        negative |= t.find(kMinus) != std::string::npos;
    }
    EXPECT_TRUE(negative) << "Hard 1 and the axis have negative numbers";
    EXPECT_EQ(Field()->numbersNegative.front()->GetComponentInChildren<TextLabel>(true)->Text(), kMinus + "1");
}

TEST_F(FieldTextTest, AnAxisLetterIsNeverLeftAloneOnALine) {
    // Every table a child reads: a lone "x" or "y" is held to a neighbouring word.
    namespace fs = std::filesystem;
    // Matches an x or y with a line edge, plain space or punctuation on both sides, as in "the x
    // axis". With a no-break space after the letter the next byte is 0xC2, which is in neither
    // set, so the joined form does not match.
    const std::regex lone("(^|[ (])([xy])([ ,.;:)!]|$)");
    int letters = 0;
    for (const char* folder : {"localization", "words"})
        for (auto& entry : fs::directory_iterator(fs::path(Resources::Root()) / folder)) {
            const auto table = nlohmann::json::parse(TempFolder::ReadAll(entry.path().string()));
            std::vector<std::string> texts;
            // Collects the strings at every depth of the table. The object-or-array test ends the
            // recursion: iterating over a plain JSON value yields that value itself, so without
            // the test a string would be walked forever.
            std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& j) {
                if (j.is_string()) texts.push_back(j.get<std::string>());
                for (const auto& v : j) if (j.is_object() || j.is_array()) walk(v);
            };
            walk(table);
            for (const std::string& t : texts) {
                EXPECT_FALSE(std::regex_search(t, lone)) << entry.path().filename() << ": " << t;
                for (const char* joined : {"x" "\xC2\xA0", "y" "\xC2\xA0", "\xC2\xA0" "x", "\xC2\xA0" "y"})
                    for (size_t at = t.find(joined); at != std::string::npos; at = t.find(joined, at + 1)) ++letters;
            }
        }
    // Without a lower bound the test would also pass on tables that had lost their joined axis
    // letters altogether.
    EXPECT_GE(letters, 12) << "the axis letters of the hints and the onboarding, in three languages";
}
