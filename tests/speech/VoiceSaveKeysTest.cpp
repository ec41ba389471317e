/*
 * Checks that the voice and tap-drawing switches survive a trip through JSON text, fall back to
 * the defaults when absent, and are rejected when of the wrong type.
 */
#include <gtest/gtest.h>

#include "model/StateManagerData.h"

TEST(VoiceSaveKeysTest, TheVoiceAndTappingSwitchesRoundTripAndOldFilesGetTheDefaults) {
    StateManagerData d;
    // Both values are the opposite of the defaults, so a key lost on the way would show.
    d.menuVoice = false;
    d.menuTapDraw = true;
    std::string error;
    const auto back = StateManagerData::FromJsonText(d.ToJsonText(), StateManagerData{}, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_FALSE(back->menuVoice);
    EXPECT_TRUE(back->menuTapDraw);

    // A file from before the two switches: voice on, drawing by drag.
    const auto old = StateManagerData::FromJsonText(
        R"({"language": 2, "menuSound": true, "menuVibration": false, "menuMusic": true})", StateManagerData{}, &error);
    ASSERT_TRUE(old) << error;
    EXPECT_TRUE(old->menuVoice);
    EXPECT_FALSE(old->menuTapDraw);
    EXPECT_FALSE(old->menuVibration);

    // A string is not coerced to a bool; the whole text is refused.
    EXPECT_FALSE(StateManagerData::FromJsonText(R"({"menuVoice": "yes"})", StateManagerData{}, &error));
}
