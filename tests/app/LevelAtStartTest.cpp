// A game opened straight on a level (--level) still finishes the first start of the process:
// through the real binary, as a teacher would launch it and a child would then play on.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/BinaryRun.h"

namespace fs = std::filesystem;

namespace {
// Share of pure black pixels in a screenshot: the start-up covers are black, nothing else is.
double BlackShare(const fs::path& png) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) return -1;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    long black = 0;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            Uint32 px = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x];
            black += (px & 0xFFFFFF) == 0;
        }
    const double share = static_cast<double>(black) / (static_cast<double>(s->w) * s->h);
    SDL_FreeSurface(s);
    return share;
}
}  // namespace

TEST(LevelAtStartTest, AFirstLaunchOnALevelStillCompletesTheStartUpOfTheProcess) {
    fs::path dir = fs::temp_directory_path() / ("gridpaper_levelstart_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path first = dir / "first.png", second = dir / "second.png", log = dir / "log.txt";
    std::ofstream(dir / "play.txt") << "wait 1\n"
                                       "click BackButton\n"  // nothing drawn yet: straight to the level list
                                       "wait 0.5\n"
                                       "click BackButton\n"  // the first main menu the child sees
                                       "frames 2\n"
                                       "screenshot " << first.string() << "\n"
                                       "click OnboardingStartButton\n"  // the onboarding is there
                                       "wait 0.5\n"
                                       "click EasyButton\n"
                                       "wait 0.5\n"
                                       "click BackButton\n"
                                       "frames 2\n"
                                       "screenshot " << second.string() << "\n";
    BinaryRun r = BinaryRun::Of({"--headless", "--size", "540x960", "--data-dir", (dir / "data").string(), "--level", "Easy",
                                 "1", "--script", (dir / "play.txt").string(), "--log", log.string()},
                                {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_LT(BlackShare(first), 0.01) << "no start-up cover on the first visit";
    EXPECT_LT(BlackShare(second), 0.01) << "nor on the second";
    EXPECT_GE(BlackShare(second), 0) << "the screenshot was written";
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("Analytics collection enabled"), std::string::npos);
    fs::remove_all(dir);
}
