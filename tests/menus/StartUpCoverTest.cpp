#include <gtest/gtest.h>

#include "menus/MenuScene.h"
#include "model/SceneIndex.h"
#include "platform/TablesReading.h"

using namespace menus_test;

namespace {
struct StartUpCoverTest : MenuScene {};
}  // namespace

// The game reads the texts while its window opens, so they are there by the menu's first frame:
// the 200 ms run from that frame, not from the next one.
TEST_F(StartUpCoverTest, TablesReadBeforeTheFirstFrameLiftTheCoversTwoHundredMillisecondsAfterIt) {
    localization_test::HeldTables tables;
    LocalizationService::Instance().Initialize();
    tables.Release();
    world.LoadSceneNow(SceneIndex::MainMenu);
    Node* cover = world.SceneRoot()->Find("BlackScreen");
    Node* onboardingCover = world.SceneRoot()->Find("BlackScreenOnboarding");
    ASSERT_TRUE(cover && onboardingCover);
    Frames(1);  // the first frame
    for (int after = 0; after < 12; ++after) {
        const int ms = after * 1000 / 60;
        EXPECT_EQ(cover->LocalScale(), Vector3(1, 1, 1)) << ms << " ms after the first frame";
        EXPECT_EQ(onboardingCover->LocalScale(), Vector3(1, 1, 1)) << ms << " ms after the first frame";
        Frames(1);
    }
    EXPECT_EQ(cover->LocalScale(), Vector3(0, 0, 0)) << "200 ms after the first frame";
    EXPECT_EQ(onboardingCover->LocalScale(), Vector3(0, 0, 0));
}
