// Every resource the game reads may be damaged by a careless hand: a campaign catalogue with
// values of the wrong type, an SVG declaring 30000 x 30000 pixels, a folder or a FIFO where a
// sprite, a sound or a localization table should be. The game logs the file and the reason,
// leaves that item out and plays a level to its congratulation, with and without a window.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ChildProcess.h"
#include "LevelScript.h"
#include "content/CompositionsLoader.h"
#include "model/TempFolder.h"
#include "platform/Node.h"
#include "platform/World.h"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {
std::string PlayEasyOne() {
    World scratch;
    auto* loader = scratch.SceneRoot()->AddChild("loader")->AddComponent<CompositionsLoader>();
    auto picture = loader->LoadLevelFromJSON2(Level::Easy, 1);
    std::string s = "wait 2\nclick EasyButton\nwait 0.5\nclick 1\nwait 1\n";
    if (picture)
        for (const Figure& f : *picture)
            for (const Line& l : f.lines) s += level_script::DrawLine(l, f.colorIndex, true);
    return s + level_script::AwaitCongratulation() + "click HomeButton\nwait 1\n";
}

// The shipped resources, the folders to be damaged copied, the rest linked.
void DamagedCopy(const std::string& root) {
    const fs::path shipped = GRIDPAPER_SOURCE_RESOURCES_DIR;
    for (const auto& e : fs::directory_iterator(shipped)) {
        const auto name = e.path().filename();
        if (name == "ads" || name == "sprites" || name == "sounds" || name == "localization")
            fs::copy(e.path(), fs::path(root) / name, fs::copy_options::recursive);
        else
            fs::create_directory_symlink(e.path(), fs::path(root) / name);
    }
    // A quoted number and a null link: once this ended the game at every start.
    std::ofstream(fs::path(root) / "ads/campaigns.json")
        << R"({"type": "LocalAdCampaigns", "campaigns": [{"app": "Tavvik", "link": null, "background": 7,)"
        << R"( "posters": {"en": [{"ratio": "1.5", "sprite": "Banners/full/tavvik_en_1280x1920"}]}}]})";
    std::ofstream(fs::path(root) / "sprites/trophy.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="30000" height="30000"><rect width="30000" height="30000"/></svg>)";
    fs::remove(fs::path(root) / "sprites/icon_home.svg");
    fs::create_directory(fs::path(root) / "sprites/icon_home.svg");
    fs::remove(fs::path(root) / "sounds/congratulation.wav");
    ::mkfifo((fs::path(root) / "sounds/congratulation.wav").c_str(), 0644);
    fs::remove(fs::path(root) / "localization/uk.json");
    ::mkfifo((fs::path(root) / "localization/uk.json").c_str(), 0644);
}
}  // namespace

TEST(DamagedResourcesTest, EachDamagedFileIsLeftOutWithItsReasonAndTheGamePlaysOn) {
    TempFolder resources, scripts;
    DamagedCopy(resources.Path());
    scripts.Write("play.txt", PlayEasyOne());
    for (bool headless : {true, false}) {
        SCOPED_TRACE(headless ? "headless" : "in a window");
        TempFolder data;
        data.Write("preferences.json", "{\"was_onboarding_showing_0\": \"onBoarding_was_show\"}");
        ::setenv("GRIDPAPER_RESOURCES", resources.Path().c_str(), 1);
        ::setenv("SDL_VIDEODRIVER", "dummy", 0);
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::vector<std::string> argv{GRIDPAPER_BINARY, "--offline", "--data-dir", data.Path(), "--script",
                                      scripts.File("play.txt")};
        if (headless) argv.push_back("--headless");
        ChildProcess game(argv, scripts.File("err.txt"));
        const int status = game.WaitFor(120s);
        ::unsetenv("GRIDPAPER_RESOURCES");
        const std::string err = TempFolder::ReadAll(scripts.File("err.txt"));
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status << "\n" << err;
        auto logged = [&](const std::string& a, const std::string& b) {
            std::istringstream in(err);
            for (std::string l; std::getline(in, l);)
                if (l.find(a) != std::string::npos && l.find(b) != std::string::npos) return true;
            return false;
        };
        EXPECT_TRUE(logged("ads/campaigns", "must be texts")) << err;
        EXPECT_TRUE(logged("sprites/trophy.svg", "declares 30000 x 30000 pixels")) << err;
        EXPECT_TRUE(logged("sprites/icon_home.svg", "a folder, not a file")) << err;
        EXPECT_TRUE(logged("localization/uk.json", "not a regular file")) << err;
        if (!headless) {
            EXPECT_TRUE(logged("sounds/congratulation.wav", "not a regular file")) << err;
        }
        EXPECT_NE(TempFolder::ReadAll(data.File("saveload_1.json")).find("true"), std::string::npos)
            << "the level was played and saved";
    }
}
