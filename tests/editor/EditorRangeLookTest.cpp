// The range buttons show which grid the editor is on: the chosen one blue with white numbers,
// the others pale, from the start and after another range is tapped.
#include <gtest/gtest.h>

#include "layouts/MenuScreenParts.h"
#include "menus/MenuScene.h"
#include "platform/Image.h"
#include "platform/TextLabel.h"

using namespace menus_test;
using menu_parts::kAccent, menu_parts::kPaleButton, menu_parts::kTextColor;

namespace {
struct EditorRangeLookTest : MenuScene {
    Color Fill(const std::string& button) const {
        Node* n = Active(button);
        return n ? n->GetComponent<Image>()->GetColor() : Color{};
    }
    Color Numbers(const std::string& button) const {
        Node* n = Active(button);
        Node* c = n ? n->Find("Caption") : nullptr;
        return c ? c->GetComponent<TextLabel>()->GetColor() : Color{};
    }
    void ExpectChosen(const std::string& chosen) const {
        for (const char* b : {"EditorRangeEasy", "EditorRangeMedium", "EditorRangeHard"}) {
            const bool on = chosen == b;
            EXPECT_EQ(Fill(b), on ? kAccent : kPaleButton) << b;
            EXPECT_EQ(Numbers(b), on ? Color::White() : kTextColor) << b;
        }
    }
};
}  // namespace

TEST_F(EditorRangeLookTest, TheChosenRangeStandsOut) {
    LaunchPastOnboarding();
    TapAndLoad("MakePictureButton");
    ExpectChosen("EditorRangeEasy");
    Tap("EditorRangeHard");  // nothing drawn yet: no question
    Frames(1);
    ExpectChosen("EditorRangeHard");
    Tap("EditorRangeMedium");
    Frames(1);
    ExpectChosen("EditorRangeMedium");
}
