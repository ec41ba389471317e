// The real binary, headless, driven by a script the way a child plays: the first launch with
// its onboarding, the menus, Easy level 1 on the game field; then the save file it leaves.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/BinaryRun.h"

namespace fs = std::filesystem;

namespace {

// From the first screen to Easy level 1: two page turns, the start button, a look at the
// settings, the Easy button and block 1.
constexpr const char* kToEasyLevelOne = R"(wait 1
down 900 900
move 700 900
up 700 900
wait 0.5
down 900 900
move 700 900
up 700 900
wait 0.5
click OnboardingStartButton
wait 0.3
click MenuButton
wait 0.3
click SettingsButton
click MusicSwitch
click MenuCloseButton
wait 0.3
click EasyButton
wait 0.5
click 1
wait 1
click Button_0
)";

// Easy level 1 is a red triangle A(1; 0), B(5; 0), C(3; 5), one line per figure: each line is
// tapped at both ends and drawn by a drag from the first to the second; the finger stays on the
// end for three more moves, which fix the line and move on to the next figure.
constexpr const char* kDrawEasyLevelOne = R"(grid-tap 1 0
wait 0.3
grid-tap 5 0
wait 0.3
grid-down 1 0
grid-move 2 0
grid-move 3 0
grid-move 4 0
grid-move 5 0
grid-move 5 0
grid-move 5 0
grid-move 5 0
grid-up 5 0
wait 0.5
grid-tap 5 0
wait 0.3
grid-tap 3 5
wait 0.3
grid-down 5 0
grid-move 4.5 1.25
grid-move 4 2.5
grid-move 3.5 3.75
grid-move 3 5
grid-move 3 5
grid-move 3 5
grid-move 3 5
grid-up 3 5
wait 0.5
grid-tap 3 5
wait 0.3
grid-tap 1 0
wait 0.3
grid-down 3 5
grid-move 2.5 3.75
grid-move 2 2.5
grid-move 1.5 1.25
grid-move 1 0
grid-move 1 0
grid-move 1 0
grid-move 1 0
grid-up 1 0
wait 3
)";

struct EndToEndTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("gridpaper_e2e_" + std::to_string(::getpid()));
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    BinaryRun Play(const std::string& script) {
        std::ofstream(dir / "play.txt") << script;
        return BinaryRun::Of({"--headless", "--size", "1080x1920", "--system-language", "en", "--data-dir",
                              (dir / "data").string(), "--script", (dir / "play.txt").string()});
    }
    nlohmann::json Saved() const {
        std::ifstream in(dir / "data" / "saveload_1.json");
        return nlohmann::json::parse(in);
    }
};

}  // namespace

TEST_F(EndToEndTest, AFirstLaunchGoesFromTheOnboardingThroughTheMenusOntoEasyLevelOne) {
    const std::string shot = (dir / "field.png").string();
    BinaryRun r = Play(std::string(kToEasyLevelOne) + "screenshot " + shot + "\n");
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(fs::exists(shot));

    nlohmann::json save = Saved();
    EXPECT_EQ(save["language"], 0);
    EXPECT_EQ(save["menuMusic"], false) << "the switch was saved at once";
    EXPECT_EQ(save["menuSound"], true);
    EXPECT_EQ(save["passedLevels"][0]["levels"].size(), 30u);
    std::ifstream prefs(dir / "data" / "preferences.json");
    EXPECT_TRUE(nlohmann::json::parse(prefs).contains("was_onboarding_showing_0"));
}

TEST_F(EndToEndTest, DrawingEasyLevelOneEntersItIntoTheCollectionAndMarksItPassed) {
    BinaryRun r = Play(std::string(kToEasyLevelOne) + kDrawEasyLevelOne);
    ASSERT_EQ(r.code, 0) << r.err;
    nlohmann::json save = Saved();
    EXPECT_EQ(save["collectionsModif"][0]["collections"], nlohmann::json::array({1}));
    EXPECT_EQ(save["passedLevels"][0]["levels"][0], true);
    EXPECT_EQ(save["passedLevels"][0]["levels"][1], false);
}
