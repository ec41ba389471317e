// The congratulation card follows a language chosen in the settings panel while it is up.
#include <gtest/gtest.h>

#include "GameSceneKit.h"
#include "localization/LanguagesLoader.h"
#include "platform/TextLabel.h"
#include "scene/Congratulation.h"

using scene_test::GameSceneTest;

// Completes a level to bring up the card, switches the language through the settings panel, then
// compares each label with the word table.
TEST_F(GameSceneTest, EveryTextOfTheCongratulationCardFollowsALanguageChange) {
    Open(Level::Easy, 7);
    DrawLines();
    // The card comes up 2 s after the last line, so 2.1 s is just past that delay.
    Seconds(2.1f);
    Node* card = Active("Congratulation");
    ASSERT_NE(card, nullptr);
    // A label of the card, or the caption of one of its buttons.
    auto label = [&](const char* name) -> TextLabel* {
        Node* n = card->Find(name);
        // A button keeps its text one level down, so its name is resolved to the Caption child; a
        // node without such a child is read directly.
        if (n && n->FindChild("Caption")) n = n->FindChild("Caption");
        return n ? n->GetComponent<TextLabel>() : nullptr;
    };
    auto text = [&](const char* name) {
        TextLabel* t = label(name);
        // A missing label gives a placeholder text, so the comparison fails with a readable value
        // instead of dereferencing null.
        return t ? t->Text() : std::string("<none>");
    };
    ASSERT_EQ(text("LevelText"), "Level 7");

    Click("MenuButton");
    Seconds(0.2f);
    Click("LanguagesButton");
    Click("UkrainianButton");
    Click("MenuCloseButton");
    Seconds(0.2f);

    LanguagesLoader* words = LanguagesLoader::GetInstance();
    struct Want {
        const char* label;
        Words word;
        std::string suffix;
    };
    for (const Want& w : {Want{"Title", Words::excellent, ""}, Want{"LevelText", Words::level, " 7"},
                          Want{"NextButton", Words::next, ""}}) {
        const std::string uk = words->Word(Languages::Ukrainian, w.word) + w.suffix;
        // The translation has to differ from the English text, otherwise a label that never
        // changed would pass the next check.
        ASSERT_NE(uk, words->Word(Languages::English, w.word) + w.suffix);
        EXPECT_EQ(text(w.label), uk) << w.label;
    }
    EXPECT_EQ(label("NextButton")->FontSize(), Congratulation::kNextFontSizeOther);
    ASSERT_NE(Active("Congratulation"), nullptr) << "the card is still up";
}
