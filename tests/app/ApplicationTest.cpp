// Faults the application must meet with a clear message or a degraded mode, run through the
// real binary: nothing here may crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/BinaryRun.h"

namespace fs = std::filesystem;

namespace {
struct ApplicationTest : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("gridpaper_app_" + std::to_string(::getpid()));
    std::string data;
    void SetUp() override {
        fs::create_directories(dir);
        data = (dir / "data").string();
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    }
};
}  // namespace

TEST_F(ApplicationTest, HeadlessRunWithoutScriptStepsAndExits) {
    BinaryRun r = BinaryRun::Of({"--headless", "--data-dir", data, "--size", "360x640"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(r.ErrorLines().empty()) << r.err;
}

TEST_F(ApplicationTest, MissingThingsGiveOneClearLine) {
    std::string noFonts = Write("fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
    std::string notAFolder = Write("file", "x");
    struct Case {
        std::vector<std::string> args, env;
        int code;
        std::string line;
    };
    const std::vector<Case> cases = {
        {{"--headless"}, {"FONTCONFIG_FILE=" + noFonts}, 1,
         "No font found: install the Debian package fonts-sil-andika (or fonts-dejavu-core)"},
        {{"--headless"}, {"GRIDPAPER_RESOURCES=/nonexistent/resources"}, 1,
         "gridpaper: the resources folder '/nonexistent/resources' does not exist"},
        {{"--headless", "--data-dir", notAFolder}, {}, 2, "gridpaper: cannot use the data folder '" + notAFolder + "'"},
        {{"--headless", "--log", "/nonexistent/dir/log.txt"}, {}, 2, "gridpaper: cannot open the log file '/nonexistent/dir/log.txt'"},
        {{"--headless", "--level", "Easy", "99999"}, {}, 2, ""},  // the line names the missing level file
        {{}, {"SDL_VIDEODRIVER=x11", "DISPLAY=", "WAYLAND_DISPLAY="}, 1, "Cannot open a window (no display?): try --headless"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.args;
        if (std::find(args.begin(), args.end(), "--data-dir") == args.end()) args.insert(args.end(), {"--data-dir", data});
        BinaryRun r = BinaryRun::Of(args, c.env);
        std::string shown = args.empty() ? "(window)" : args.back();
        EXPECT_EQ(r.code, c.code) << shown << "\n" << r.err;
        auto lines = r.ErrorLines();
        ASSERT_EQ(lines.size(), 1u) << shown << "\n" << r.err;
        if (!c.line.empty()) EXPECT_EQ(lines[0], c.line);
        else EXPECT_EQ(lines[0].rfind("gridpaper: there is no level Easy 99999 (", 0), 0u) << lines[0];
    }
}

TEST_F(ApplicationTest, WithoutAnAudioDeviceTheWindowedGameRunsSilentAndSaysSoOnce) {
    std::string script = Write("s.txt", "frames 3\nclick OnboardingStartButton\nscreenshot " + (dir / "w.png").string() + "\n");
    std::string log = (dir / "game.log").string();
    BinaryRun r = BinaryRun::Of({"--data-dir", data, "--script", script, "--log", log},
                                {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=nonexistent"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(fs::exists(dir / "w.png"));
    std::ifstream in(log);
    int silent = 0;
    for (std::string line; std::getline(in, line);) silent += line == "[warning] No audio device: the game runs silent";
    EXPECT_EQ(silent, 1);
}

TEST_F(ApplicationTest, LevelOptionOpensTheGameFieldAfterTheFirstScene) {
    fs::path res = dir / "resources";
    fs::create_directories(res / "PointSourceJsons" / "Easy");
    fs::create_directories(res / "sprites");
    std::ofstream(res / "PointSourceJsons" / "Easy" / "gc_level3.json") << "{}";
    // The colour buttons exist on the game field, not on the first scene.
    std::string script = Write("level.txt", "frames 2\nclick Button_3\nframes 2\n");
    BinaryRun r = BinaryRun::Of({"--headless", "--data-dir", data, "--level", "Easy", "3", "--script", script},
                                {"GRIDPAPER_RESOURCES=" + res.string()});
    EXPECT_EQ(r.code, 0) << r.err;
    BinaryRun missing = BinaryRun::Of({"--headless", "--data-dir", data, "--level", "Hard", "3"},
                                      {"GRIDPAPER_RESOURCES=" + res.string()});
    EXPECT_EQ(missing.code, 2);
    EXPECT_EQ(missing.ErrorLines(), (std::vector<std::string>{"gridpaper: there is no level Hard 3 (" +
                                                              (res / "PointSourceJsons/Hard/gc_level3.json").string() +
                                                              " is missing)"}));
}
