// A level whose file cannot be read is neither playable nor credited, whether it is reached with
// "Next" after a good level or opened straight from the level selection.
#include <gtest/gtest.h>

#include "GameSceneKit.h"
#include "scene/PointListLoad.h"

namespace {
using scene_test::GameSceneTest;

struct DamagedLevelTest : GameSceneTest {
    scene_test::ResourceOverlay overlay;
    void Damage(const std::string& level, int number) {
        const std::string file = overlay.root.Path() + "/PointSourceJsons/" + level + "/gc_level" + std::to_string(number) + ".json";
        std::filesystem::remove(file);
        std::ofstream(file) << "{\"tasks\": [ {\"color\": \"red\", \"points\": [";
    }
    // What the child sees and can do on a level that did not load; `previous` is the picture
    // that was on the field before, whose lines must not count for this one.
    void ExpectUnplayable(int number, const Composition& previous) {
        Seconds(1);  // the popup has grown in
        ASSERT_NE(Active("Description_2"), nullptr) << "the popup says the picture could not be opened";
        Node* popupText = Active("Description_2")->Find("Title");
        EXPECT_EQ(popupText->GetComponent<TextLabel>()->Text(), "This picture won’t open");
        EXPECT_TRUE(state->currentComposition.empty());
        EXPECT_TRUE(Action()->pointListLoad->items.empty());
        EXPECT_TRUE(DrawingEngine()->linesSource.empty()) << "no figure of the old picture is left to draw";
        EXPECT_TRUE(DrawingEngine()->lineRenderersWithDiscrete.empty()) << "the field is cleared";
        EXPECT_EQ(DrawingEngine()->_inputCoordinateText->Text(), "");
        bool logged = false;
        for (auto& e : Log::Recent())
            logged |= e.level == LogLevel::Error && e.text.find("gc_level" + std::to_string(number)) != std::string::npos;
        EXPECT_TRUE(logged) << "the log keeps the reason with the file";

        Click("PopupCloseButton");
        Seconds(0.5f);
        // The old picture's lines drawn again count for nothing.
        picked = -1;
        for (const Figure& f : previous)
            for (const Line& l : f.lines) DrawLine(f.colorIndex, l);
        EXPECT_EQ(ProgressCount(), 0);
        Seconds(3);
        EXPECT_EQ(Active("Congratulation"), nullptr);
        if (std::filesystem::exists(state->jsonSavePath)) {
            const auto saved = Saved();
            EXPECT_EQ(saved["passedLevels"][0]["levels"][number - 1], false);
            for (const auto& c : saved["collectionsModif"][0]["collections"]) EXPECT_NE(c, number);
        }
        EXPECT_EQ(Active("PopupCloseButton"), nullptr) << "no wrong-colour popup without a picture";
        Click("BackButton");
        Frames(2);
        EXPECT_EQ(Active("LeaveYesButton"), nullptr);
        EXPECT_EQ(world->ActiveSceneIndex(), 1) << "back to the level selection without the question";
    }
};
}  // namespace

TEST_F(DamagedLevelTest, NextOntoADamagedLevelClearsTheFieldAndCreditsNothing) {
    Damage("Easy", 2);
    Open(Level::Easy, 1);
    const Composition first = state->currentComposition;
    DrawLines();
    Seconds(2.5f);
    Click("NextButton");
    ExpectUnplayable(2, first);
}

TEST_F(DamagedLevelTest, ADamagedLevelOpenedStraightShowsWhyAndLeadsBack) {
    Damage("Easy", 4);
    Open(Level::Easy, 4);
    EXPECT_EQ(DrawingEngine()->currentPointA->Text(), "");
    EXPECT_EQ(DrawingEngine()->currentPointB->Text(), "");
    ExpectUnplayable(4, scene_test::LoadComposition("PointSourceJsons/Easy/gc_level3"));
}
