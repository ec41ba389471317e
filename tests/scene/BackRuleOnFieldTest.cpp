// One press of Escape on the game field with each thing open: the topmost open thing closes as
// its own close control would; with nothing open the field asks whether to leave, as its back
// button does.
#include <gtest/gtest.h>

#include "GameSceneKit.h"
#include "model/SceneIndex.h"
#include "platform/Input.h"

using scene_test::GameSceneTest;

namespace {

enum class Opened { Nothing, LeaveDialog, PointList, Panel, PanelLanguages, Popup, Congratulation, PromotionCard };

struct FieldBackCase {
    const char* name;
    Opened setup;
    const char* after;  // what one Escape leaves on screen
};

struct BackRuleOnFieldTest : GameSceneTest, ::testing::WithParamInterface<FieldBackCase> {
    void Escape() { scene_drive::Escape(*world); }
    bool Shown(const char* name) const { return Active(name) != nullptr; }
    void Complete() {
        DrawLines();
        Seconds(2.1f);
        ASSERT_TRUE(Shown("Congratulation"));
    }
    void Prepare(Opened s) {
        switch (s) {
            // With a line drawn there is something to lose, so leaving asks first.
            case Opened::Nothing: DrawLineAt(0); break;
            case Opened::LeaveDialog:
                DrawLineAt(0);
                Click("BackButton");
                break;
            case Opened::PointList: Click("PointListButton"); break;
            case Opened::Panel: Click("MenuButton"); break;
            case Opened::PanelLanguages:
                Click("MenuButton");
                Seconds(0.2f);
                Click("LanguagesButton");
                break;
            case Opened::Popup: {
                // Point A of the first line in a colour it does not have.
                const Figure& f = state->currentComposition.front();
                Click("Button_" + std::to_string((static_cast<int>(f.colorIndex) + 1) % kColorCount));
                TapGrid(f.lines.front().pointA.x, f.lines.front().pointA.y);
                break;
            }
            case Opened::Congratulation: Complete(); break;
            case Opened::PromotionCard:
                Device::SetReachabilityOverride(0);
                Complete();
                Click("AgainButton");
                break;
        }
        Seconds(0.3f);
    }
    std::string OnScreen() const {
        if (world->ActiveSceneIndex() != SceneIndex::GameField) return "scene " + std::to_string(world->ActiveSceneIndex());
        std::string s = "field";
        if (Shown("LeaveYesButton")) s += " + leave dialog";
        if (Shown("PointListButtonMirrored")) s += " + point list";
        if (Shown("CollectionButton")) s += " + panel";
        if (Shown("EnglishButton")) s += " + languages";
        if (Shown("PopupCloseButton")) s += " + popup";
        if (Shown("Congratulation")) s += " + congratulation";
        if (Shown("Banner")) s += " + promotion card";
        if (!Shown("BackButton") && !Shown("Congratulation")) s += " without a back button";
        return s;
    }
};

TEST_P(BackRuleOnFieldTest, OneEscapeClosesTheTopmostThingOrAsksToLeave) {
    const FieldBackCase& c = GetParam();
    Open(Level::Easy, 1);
    Prepare(c.setup);
    Escape();
    Seconds(0.5f);  // the popup shrinks away in 0.35 s
    EXPECT_EQ(OnScreen(), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Overlays, BackRuleOnFieldTest,
    ::testing::Values(FieldBackCase{"NothingOpen", Opened::Nothing, "field + leave dialog without a back button"},
                      FieldBackCase{"LeaveDialog", Opened::LeaveDialog, "field"},
                      FieldBackCase{"PointList", Opened::PointList, "field"},
                      FieldBackCase{"Panel", Opened::Panel, "field"},
                      FieldBackCase{"PanelLanguages", Opened::PanelLanguages, "field + panel"},
                      FieldBackCase{"Popup", Opened::Popup, "field"},
                      // The card's way out is its home button: back to the level list.
                      FieldBackCase{"Congratulation", Opened::Congratulation, "scene 1"},
                      FieldBackCase{"PromotionCard", Opened::PromotionCard, "field"}),
    [](const ::testing::TestParamInfo<FieldBackCase>& info) { return std::string(info.param.name); });

TEST_F(BackRuleOnFieldTest, EscapeOnTheLeaveDialogsRouteLeavesOnlyWhenConfirmed) {
    Open(Level::Easy, 1);
    DrawLineAt(0);
    Escape();
    Seconds(0.3f);
    EXPECT_EQ(world->ActiveSceneIndex(), SceneIndex::GameField);
    Click("LeaveYesButton");
    Frames(2);
    EXPECT_EQ(world->ActiveSceneIndex(), SceneIndex::LevelSelection);
}

}  // namespace
