// A difficulty added as data only: a resource folder whose table has a fourth row, "Giant"
// (-10 .. 10, two level files, its name in the English tables), and otherwise the shipped
// resources. The whole game runs on it as the binary would: the main menu offers the row, the
// level selection opens its level, a line drawn as a child draws it counts, and the save
// keeps the fourth difficulty across a restart and across a build that knows only three.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "GameHarness.h"
#include "LevelScript.h"
#include "model/Difficulties.h"
#include "model/Progress.h"
#include "model/StateManager.h"
#include "model/TempFolder.h"
#include "platform/Resources.h"
#include "platform/TextLabel.h"

namespace {
namespace fs = std::filesystem;
using nlohmann::json;

const Level kGiant = static_cast<Level>(3);

json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return json::parse(in);
}

void WriteJson(const fs::path& file, const json& value) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << value.dump(2);
}

// The shipped resources with a fourth row in the table, its level files and its name.
struct GiantResources {
    TempFolder root;
    std::string original = Resources::Root();

    GiantResources() {
        const fs::path from = original, to = root.Path();
        for (const auto& entry : fs::directory_iterator(from)) {
            const std::string name = entry.path().filename().string();
            if (name == "difficulties.json" || name == "PointSourceJsons" || name == "words" || name == "localization")
                continue;
            fs::create_directory_symlink(entry.path(), to / name);
        }
        for (const char* folder : {"PointSourceJsons", "words", "localization"}) {
            fs::create_directories(to / folder);
            for (const auto& entry : fs::directory_iterator(from / folder))
                fs::create_symlink(entry.path(), to / folder / entry.path().filename());
        }

        json table = ReadJson(from / "difficulties.json");
        table["difficulties"].push_back({{"name", "Giant"}, {"nameKey", "levelGiant"}, {"rangeKey", "rangeGiant"},
                                         {"levels", 2}, {"lowest", -10}, {"highest", 10},
                                         {"menuColor", "#D6645B"}, {"pictogram", "sprites/difficulty_hard"}});
        WriteJson(to / "difficulties.json", table);

        Level(1, {{"A", -10, 0, "B", 0, 10, "blue"}, {"B", 0, 10, "C", 7, -3, "red"}});
        Level(2, {{"A", -9, -9, "B", 9, 9, "green"}});

        const fs::path words = to / "words" / "0_en.json";
        json w = ReadJson(fs::canonical(words));
        w["levelGiant"] = "Giant";
        fs::remove(words);
        WriteJson(words, w);
        const fs::path strings = to / "localization" / "en.json";
        json l = ReadJson(fs::canonical(strings));
        l["Field scene"]["levelGiant"] = "Giant";
        l["Levels"]["levelGiant"] = "Giant";
        l["Main menu"]["rangeGiant"] = "Numbers \u221210 to 10";
        fs::remove(strings);
        WriteJson(strings, l);

        EXPECT_TRUE(Resources::SetRoot(root.Path()));
    }
    ~GiantResources() { Resources::SetRoot(original); }

    struct Task {
        const char *a;
        int ax, ay;
        const char* b;
        int bx, by;
        const char* color;
    };
    void Level(int number, std::initializer_list<Task> tasks) {
        json list = json::array();
        for (const Task& t : tasks)
            list.push_back({{"color", t.color},
                            {"points", {{{"name", t.a}, {"x", t.ax}, {"y", t.ay}}, {{"name", t.b}, {"x", t.bx}, {"y", t.by}}}}});
        WriteJson(fs::path(root.Path()) / "PointSourceJsons" / "Giant" / ("gc_level" + std::to_string(number) + ".json"),
                  {{"area_size", "-10..10"}, {"title", "Giant " + std::to_string(number)}, {"tasks", list}});
    }
};

std::string Caption(GameHarness& game, const std::string& button) {
    Node* n = game.Active(button);
    const TextLabel* label = n ? n->GetComponentInChildren<TextLabel>() : nullptr;
    return label ? label->Text() : "(no " + button + ")";
}
}  // namespace

TEST(FourthDifficultyTest, ARowOfTheTableIsPlayedFromTheMainMenuAndKeptInTheSave) {
    // The table is in place before the game's state is made, as at a process's start.
    std::optional<GiantResources> giant(std::in_place);
    GameHarness game;
    {
        ASSERT_EQ(Difficulties::Count(), 4) << Difficulties::Error();
        ASSERT_TRUE(game.Launch().ok);

        // The main menu lays out four buttons on the screen, each under the one before it and
        // clear of it, the new one named from the word table.
        const char* const buttons[] = {"EasyButton", "MediumButton", "HardButton", "GiantButton"};
        for (const char* name : buttons) ASSERT_NE(game.Active(name), nullptr) << name;
        EXPECT_EQ(Caption(game, "GiantButton"), "Giant");
        for (size_t i = 0; i < 4; ++i) {
            const RectF r = game.world().ScreenRectOf(game.Active(buttons[i]));
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= 540 && r.y + r.h <= 960) << buttons[i];
            if (i == 0) continue;
            const RectF above = game.world().ScreenRectOf(game.Active(buttons[i - 1]));
            // Pixels from the bottom-left, y up.
            EXPECT_LE(r.y + r.h, above.y + 0.5f) << buttons[i] << " reaches into " << buttons[i - 1];
        }

        auto opened = game.Run("click GiantButton\nwait 0.5\nclick 1\nwait 1\n");
        ASSERT_TRUE(opened.ok) << opened.Describe();
        StateManager* state = StateManager::GetInstance();
        ASSERT_EQ(state->level, kGiant);
        ASSERT_EQ(state->FiguresCount(), 2);
        // The paper is numbered over the row's range.
        for (const char* number : {"-10", "10"}) EXPECT_NE(game.Active(number), nullptr) << number;

        // Tap A, tap B, press on A, one move onto B, release: the line counts.
        auto first = game.Run("click Button_5\ngrid-tap -10 0\ngrid-tap 0 10\ngrid-down -10 0\ngrid-move 0 10\ngrid-up 0 10\nwait 0.3\n");
        ASSERT_TRUE(first.ok) << first.Describe();
        EXPECT_EQ(Progress::Instance()->ProgressCount(), 1);
        // A node off the field's rulings of -5 .. 5 (odd, beyond 5) is reached too.
        auto second = game.Run(level_script::DrawLine(state->GetFigure(1).lines[0], ColorIndex::Red, true));
        ASSERT_TRUE(second.ok) << second.Describe();
        EXPECT_EQ(Progress::Instance()->ProgressCount(), 2);
        ASSERT_TRUE(game.Run(level_script::AwaitCongratulation()).ok);
        EXPECT_NE(game.Active("NextButton"), nullptr);

        std::string error;
        auto saved = game.Saved(&error);
        ASSERT_TRUE(saved) << error;
        ASSERT_EQ(saved->collectionsModif.size(), 4u);
        EXPECT_EQ(saved->collectionsModif[3].collections, std::vector<std::int32_t>{1});
        EXPECT_EQ(saved->passedLevels[3].levels, (std::vector<bool>{true, false}));

        // A later start on the same table reads the fourth difficulty back.
        ASSERT_TRUE(game.Relaunch().ok);
        EXPECT_TRUE(state->PassedLevelsGet(kGiant, 0));
        EXPECT_EQ(state->collectionsModif[3].collections, std::vector<std::int32_t>{1});
    }
    giant.reset();

    // A build with only the three shipped rows keeps the fourth difficulty's entries and
    // writes them back when it saves.
    ASSERT_EQ(Difficulties::Count(), 3);
    ASSERT_TRUE(game.Relaunch().ok);
    StateManager* state = StateManager::GetInstance();
    ASSERT_EQ(state->collectionsModif.size(), 3u);
    ASSERT_TRUE(state->Save());
    const json file = ReadJson(game.SavePath());
    ASSERT_EQ(file["collectionsModif"].size(), 4u);
    EXPECT_EQ(file["collectionsModif"][3], (json{{"collections", {1}}}));
    EXPECT_EQ(file["passedLevels"][3], (json{{"levels", {true, false}}}));
}
