// The running game meets a damaged save, a read-only data folder, a full disk and damaged level
// files with a clear log line, keeps running (the script after the fault still plays a level to
// its congratulation), and loses no saved progress. Run through the real binary; the data folder
// is a private tmpfs (see DataFolderSandbox.h for the fallbacks where mounting is not allowed).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "DataFolderSandbox.h"
#include "LevelScript.h"
#include "content/CompositionsLoader.h"
#include "model/StateManagerData.h"
#include "model/TempFolder.h"
#include "platform/World.h"

namespace fs = std::filesystem;

namespace {
const std::string kPreferences = "{\"was_onboarding_showing_0\": \"onBoarding_was_show\"}";

// Progress a player would hate to lose: three Medium pictures, music off, Russian.
StateManagerData Progressed() {
    StateManagerData d;
    d.language = Languages::Russian;
    d.menuMusic = false;
    d.passedLevels[0].levels.assign(30, false);
    d.passedLevels[1].levels.assign(50, false);
    d.passedLevels[2].levels.assign(117, false);
    for (int n = 1; n <= 3; ++n) {
        d.passedLevels[1].levels[static_cast<size_t>(n - 1)] = true;
        d.collectionsModif[1].collections.push_back(n);
    }
    return d;
}

// From the main menu: open Easy level `number`, draw it, wait for the congratulation and leave
// for the level selection; every step must find its control.
std::string PlayEasy(int number) {
    World scratch;
    auto* loader = scratch.SceneRoot()->AddChild("loader")->AddComponent<CompositionsLoader>();
    auto picture = loader->LoadLevelFromJSON2(Level::Easy, number);
    std::string s = "click " + std::to_string(number) + "\nwait 1\n";
    if (!picture) return s;
    for (const Figure& f : *picture)
        for (const Line& l : f.lines) s += level_script::DrawLine(l, f.colorIndex, true);
    return s + level_script::AwaitCongratulation() + "click HomeButton\nwait 0.5\nclick BannerCloseButton\nwait 1\n";
}

const std::string kToEasy = "wait 2\nclick EasyButton\nwait 0.5\n";

DataFolderRun RunGame(const DataFolderSpec& setup, const std::string& script, const std::vector<std::string>& env = {}) {
    TempFolder scripts;
    scripts.Write("s.txt", script);
    std::vector<std::string> e{"SDL_AUDIODRIVER=dummy", "SDL_VIDEODRIVER=dummy"};
    e.insert(e.end(), env.begin(), env.end());
    return RunWithDataFolder(setup,
                             {GRIDPAPER_BINARY, "--headless", "--offline", "--size", "540x960", "--data-dir", "{data}",
                              "--script", scripts.File("s.txt")},
                             e);
}

bool HasLine(const std::string& log, const std::string& a, const std::string& b = "") {
    std::istringstream in(log);
    for (std::string l; std::getline(in, l);)
        if (l.find(a) != std::string::npos && l.find(b) != std::string::npos) return true;
    return false;
}

std::optional<StateManagerData> Parse(const std::map<std::string, std::string>& files, const std::string& name) {
    auto it = files.find(name);
    if (it == files.end()) return std::nullopt;
    return StateManagerData::FromJsonText(it->second, StateManagerData{}, nullptr);
}
}  // namespace

TEST(FaultTest, ADamagedSaveIsSetAsideWholeAndTheGamePlaysOn) {
    DataFolderSpec setup;
    const std::string damaged = "{\"language\": 1, \"passedLevels\": [{\"levels\": [true, tru";
    setup.files = {{"saveload_1.json", damaged}, {"preferences.json", kPreferences}};
    auto run = RunGame(setup, kToEasy + PlayEasy(1));
    ASSERT_TRUE(run.available) << run.how;
    EXPECT_EQ(run.ExitCode(), 0) << run.err;
    EXPECT_TRUE(HasLine(run.err, "[warning]", "saveload_1.json.corrupt")) << run.err;
    EXPECT_EQ(run.files["saveload_1.json.corrupt"], damaged) << "the damaged file is kept as it was";
    auto fresh = Parse(run.files, "saveload_1.json");
    ASSERT_TRUE(fresh) << "the game writes a new, readable save";
    EXPECT_TRUE(fresh->passedLevels[0].levels.at(0));
}

TEST(FaultTest, AReadOnlyDataFolderOrAFullDiskLosesNothing) {
    const std::string saved = Progressed().ToJsonText();
    for (auto fault : {DataFolderSpec::Fault::ReadOnly, DataFolderSpec::Fault::Full}) {
        const bool readOnly = fault == DataFolderSpec::Fault::ReadOnly;
        SCOPED_TRACE(readOnly ? "read-only folder" : "full disk");
        DataFolderSpec setup;
        setup.fault = fault;
        setup.sizeBytes = 64 * 1024;
        setup.files = {{"saveload_1.json", saved}, {"preferences.json", kPreferences}};
        // Completing a level saves twice (collection, passed flag); both writes fail.
        auto run = RunGame(setup, kToEasy + PlayEasy(1));
        if (!run.available) {
            std::cout << "[ skipped ] " << run.how << "\n";
            continue;
        }
        std::cout << "[ fault ] " << (readOnly ? "read-only folder" : "full disk") << " made with: " << run.how << "\n";
        EXPECT_EQ(run.ExitCode(), 0) << "the game keeps running\n" << run.err;
        const char* reason = run.how == "tmpfs" ? (readOnly ? "Read-only file system" : "No space left on device")
                             : readOnly         ? "Permission denied"
                                                : "File too large";
        EXPECT_TRUE(HasLine(run.err, "[error] Save: could not write", reason)) << run.err;
        EXPECT_EQ(run.files["saveload_1.json"], saved) << "the saved progress is untouched";
        for (const auto& [name, text] : run.files)
            EXPECT_TRUE(name == "saveload_1.json" || name == "preferences.json") << "left behind: " << name;
    }
}

TEST(FaultTest, DamagedLevelFilesFailAloneWithTheFileAndTheReason) {
    struct Case {
        const char* what;
        const char* text;  // nullptr: the file is missing
        const char* reason;
    };
    const Case cases[] = {
        {"missing", nullptr, "no such resource"},
        {"not JSON", "{\"tasks\": [", "not valid JSON"},
        {"no tasks", "{\"title\": \"Empty\"}", "no \"tasks\" array"},
        {"one point", "{\"tasks\": [{\"color\": \"red\", \"points\": [{\"name\": \"A\", \"x\": 1, \"y\": 1}]}]}",
         "task 1 has 1 point, two are needed"},
    };
    const std::string saved = Progressed().ToJsonText();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The shipped resources, with Easy level 1 replaced.
        TempFolder resources;
        const fs::path shipped = GRIDPAPER_SOURCE_RESOURCES_DIR;
        for (const auto& e : fs::directory_iterator(shipped))
            if (e.path().filename() != "PointSourceJsons") fs::create_directory_symlink(e.path(), fs::path(resources.Path()) / e.path().filename());
        fs::copy(shipped / "PointSourceJsons", fs::path(resources.Path()) / "PointSourceJsons", fs::copy_options::recursive);
        const fs::path level = fs::path(resources.Path()) / "PointSourceJsons/Easy/gc_level1.json";
        fs::remove(level);
        if (c.text) std::ofstream(level) << c.text;

        DataFolderSpec setup;
        setup.files = {{"saveload_1.json", saved}, {"preferences.json", kPreferences}};
        // Open the broken level, poke at its empty field, go back, then play level 2 through.
        const std::string poke = "tap 270 500\ntap 100 600\ndown 150 500\nmove 300 500\nup 300 500\nclick BackButton\nwait 1\n";
        // The info popup says the picture could not be opened; it is closed first.
        auto run = RunGame(setup, kToEasy + "click 1\nwait 1\nclick PopupCloseButton\nwait 0.5\n" + poke + PlayEasy(2),
                           {"GRIDPAPER_RESOURCES=" + resources.Path()});
        ASSERT_TRUE(run.available) << run.how;
        EXPECT_EQ(run.ExitCode(), 0) << "the game keeps running\n" << run.err;
        EXPECT_TRUE(HasLine(run.err, "[error] level 1 of Easy could not be loaded: PointSourceJsons/Easy/gc_level1: ", c.reason))
            << run.err;
        auto after = Parse(run.files, "saveload_1.json");
        ASSERT_TRUE(after);
        StateManagerData expected = Progressed();
        expected.passedLevels[0].levels[1] = true;
        expected.collectionsModif[0].collections = {2};
        EXPECT_EQ(*after, expected) << "level 2 is added, level 1 is not, nothing else changes";
    }
}
