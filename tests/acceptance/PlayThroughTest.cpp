// Every picture can be completed by touch: each difficulty is opened from the main menu, its
// first level from the level selection, and from there every level is drawn completely (colour
// button, tap A, tap B, drag) and left through the congratulation panel's next button. After
// each level: the congratulation was shown (panel and sound), and the save file on disk holds
// the level in the collection and its passed flag, with every earlier level still passed.
// A line that does not count names the level and the line; the run then goes on with the next
// level opened directly, so one broken picture does not hide the others.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameHarness.h"
#include "model/Difficulties.h"
#include "LevelScript.h"
#include "content/CompositionsLoader.h"
#include "layouts/SceneTable.h"
#include "model/Progress.h"
#include "model/StateManager.h"

namespace {
struct Difficulty {
    Level level;
    const char* button;
    int count;
};

void PrintTo(const Difficulty& d, std::ostream* os) { *os << LevelName(d.level); }

class PlayThroughTest : public ::testing::TestWithParam<Difficulty> {};

// The composition of a level as the game will load it.
Composition Picture(Level level, int number) {
    World scratch;
    auto* loader = scratch.SceneRoot()->AddChild("loader")->AddComponent<CompositionsLoader>();
    auto result = loader->LoadLevelFromJSON2(level, number);
    return result ? *result : Composition{};
}

std::string Name(Level level, int number) { return std::string(LevelName(level)) + " level " + std::to_string(number); }
}  // namespace

TEST_P(PlayThroughTest, EveryLevelIsDrawnByTouchAndSaved) {
    const Difficulty d = GetParam();
    GameHarness game;
    ASSERT_TRUE(game.Launch().ok);
    auto opened = game.Run(std::string("click ") + d.button + "\nwait 0.5\nclick 1\nwait 0.5\n");
    ASSERT_TRUE(opened.ok) << opened.Describe();
    StateManager* state = StateManager::GetInstance();
    const int index = LevelIndex(d.level);

    for (int number = 1; number <= d.count; ++number) {
        const std::string level = Name(d.level, number);
        const Composition picture = Picture(d.level, number);
        ASSERT_FALSE(picture.empty()) << level << ": the level file does not load";
        ASSERT_EQ(state->currentComposition, picture) << level << " is not the level on the field";
        const int congratulationsBefore = game.audio->Played("congratulation");

        bool drawn = true;
        int lineNo = 0, total = 0;
        for (const Figure& f : picture) total += static_cast<int>(f.lines.size());
        for (size_t fi = 0; fi < picture.size() && drawn; ++fi) {
            const Figure& figure = picture[fi];
            for (size_t li = 0; li < figure.lines.size(); ++li) {
                ++lineNo;
                const Line& line = figure.lines[li];
                const bool pick = li == 0 && state->colorIndex != figure.colorIndex;
                auto r = game.Run(level_script::DrawLine(line, figure.colorIndex, pick));
                const int counted = Progress::Instance()->ProgressCount();
                if (!r.ok || counted != lineNo) {
                    ADD_FAILURE() << level << ": line " << lineNo << " of " << total << " ("
                                  << level_script::Describe(line, figure.colorIndex) << ") could not be drawn: "
                                  << (r.ok ? "the progress shows " + std::to_string(counted) + " lines"
                                           : r.Describe());
                    drawn = false;
                    break;
                }
            }
        }
        if (drawn) {
            ASSERT_TRUE(game.Run(level_script::AwaitCongratulation()).ok);
            EXPECT_NE(game.Active("NextButton"), nullptr) << level << ": no congratulation panel";
            EXPECT_EQ(game.audio->Played("congratulation"), congratulationsBefore + 1) << level << ": no congratulation sound";
            std::string error;
            auto saved = game.Saved(&error);
            ASSERT_TRUE(saved) << level << ": " << error;
            const auto& collection = saved->collectionsModif[index].collections;
            EXPECT_EQ(std::count(collection.begin(), collection.end(), number), 1) << level << " is not in the collection once";
            const auto& passed = saved->passedLevels[index].levels;
            ASSERT_EQ(passed.size(), static_cast<size_t>(d.count)) << level;
            for (int n = 1; n <= number; ++n)
                EXPECT_TRUE(passed[static_cast<size_t>(n - 1)]) << Name(d.level, n) << " is not passed after " << level;
        }
        if (number == d.count) break;
        if (drawn && game.Active("NextButton")) {
            auto r = game.Run(level_script::NextLevel());
            if (r.ok && game.Active("BannerCloseButton")) r = game.Run(level_script::CloseBanner());
            ASSERT_TRUE(r.ok) << level << ": going on to the next level: " << r.Describe();
        } else {
            OpenLevelAtStart(game.world(), std::string(LevelName(d.level)), number + 1);  // as --level does
            game.Frames(30);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(All, PlayThroughTest,
                         ::testing::Values(Difficulty{Level::Easy, "EasyButton", DifficultyOf(Level::Easy).levelCount},
                                           Difficulty{Level::Medium, "MediumButton", DifficultyOf(Level::Medium).levelCount},
                                           Difficulty{Level::Hard, "HardButton", DifficultyOf(Level::Hard).levelCount}),
                         [](const auto& info) { return std::string(LevelName(info.param.level)); });
