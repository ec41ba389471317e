#include <gtest/gtest.h>

#include "GameSceneKit.h"
#include "platform/Canvas.h"
#include "platform/LineRenderer.h"
#include "scene/PointListLoad.h"

namespace {
using scene_test::GameSceneTest;

struct Counter {
    LifeToken life;
    std::weak_ptr<const void> Life() const { return life.Weak(); }
    int n = 0;
};

float FillWidth(World& w) { return w.SceneRoot()->Find("ProgressFill")->Width(); }
int CardLines(World& w) {
    std::vector<LineRenderer*> lines;
    w.SceneRoot()->Find("Congratulation")->Find("Card")->GetComponentsInChildren<LineRenderer>(lines, true);
    return static_cast<int>(lines.size());
}
bool CanvasInput(World& w) { return w.SceneRoot()->GetComponentInChildren<Canvas>(true)->inputEnabled; }
}  // namespace

TEST_F(GameSceneTest, FourLinesFillTheBarAndTheCongratulationFollowsTwoSecondsLater) {
    Open(Level::Easy, 2);
    ASSERT_EQ(state->currentComposition.size(), 4u);
    const float track = world->SceneRoot()->Find("ProgressBar")->Width();
    EXPECT_FLOAT_EQ(FillWidth(*world), 0);
    Counter done;
    FieldEventManager::OnAllFiguresPassed.Subscribe(&done, [&] { ++done.n; });
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(done.n, 0);
        DrawLineAt(i);
        EXPECT_EQ(ProgressCount(), i + 1) << "line " << i + 1 << " was counted";
        EXPECT_NEAR(FillWidth(*world), track * (i + 1) / 4, 0.01f);
    }
    EXPECT_EQ(done.n, 1) << "completion follows the fourth line";

    // Two seconds with the whole canvas deaf: a tap on the point-list toggle does nothing.
    EXPECT_FALSE(CanvasInput(*world));
    EXPECT_EQ(Active("Congratulation"), nullptr);
    Click("PointListButton");
    EXPECT_EQ(Active("PointListPanel"), nullptr);
    Seconds(1.5f);
    EXPECT_EQ(Active("Congratulation"), nullptr);
    EXPECT_EQ(audio->Count("congratulation"), 0);
    Seconds(0.5f);
    ASSERT_NE(Active("Congratulation"), nullptr);
    EXPECT_NE(Active("Dimmed"), nullptr);
    EXPECT_TRUE(CanvasInput(*world));
    EXPECT_EQ(audio->Count("congratulation"), 1) << "the fanfare";
    EXPECT_FALSE(state->IsPointerAllow()) << "taps on the field are ignored under the panel";
    EXPECT_EQ(CardLines(*world), 4) << "the finished picture on the card";
    Node* panel = Active("Congratulation");
    EXPECT_EQ(panel->Find("LevelText")->GetComponent<TextLabel>()->Text(), "Level : 2");
    EXPECT_EQ(panel->Find("Title")->GetComponent<TextLabel>()->Text(), "Well done!");

    // Saved at completion: the collection entry and the passed flag, read back from the file.
    const auto saved = Saved();
    EXPECT_EQ(saved["collectionsModif"][0]["collections"], nlohmann::json::array({2}));
    EXPECT_EQ(saved["passedLevels"][0]["levels"][1], true);
    EXPECT_EQ(saved["passedLevels"][0]["levels"][0], false);
}

TEST_F(GameSceneTest, APictureOf120LinesCompletesAfterThe119th) {
    scene_test::ResourceOverlay overlay;
    overlay.WriteLevel("Medium", 7, 120);
    Open(Level::Medium, 7);
    ASSERT_EQ(Progress::Instance()->MaxProgressCount(), 120);
    Counter done;
    FieldEventManager::OnAllFiguresPassed.Subscribe(&done, [&] { ++done.n; });
    DrawLines(118);
    EXPECT_EQ(done.n, 0);
    EXPECT_FALSE(std::filesystem::exists(state->jsonSavePath));
    DrawLineAt(118);
    EXPECT_EQ(done.n, 1);
    EXPECT_EQ(Saved()["collectionsModif"][1]["collections"], nlohmann::json::array({7}));
    EXPECT_EQ(Saved()["passedLevels"][1]["levels"][6], true);
}
