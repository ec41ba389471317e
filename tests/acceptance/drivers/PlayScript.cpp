// Prints the script that plays the whole game through the binary: the first-launch onboarding,
// then each difficulty from the main menu, its first level from the level selection and every
// level after it through the congratulation panel's next button (an offline game shows a
// promotion banner each time, which is closed), back to the menu through the home button and
// the level selection's back button.
//   gridpaper_play_script [--marks DIR] [--levels N]
// --marks writes a screenshot DIR/first.png after the first level and DIR/last.png after the
// last, so a watcher can tell when they are done (tools/bench/memory.sh); --levels plays only
// the first N levels of each difficulty.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "LevelScript.h"
#include "model/Difficulties.h"
#include "content/CompositionsLoader.h"
#include "platform/Log.h"
#include "platform/World.h"

int main(int argc, char** argv) {
    std::string marks;
    int limit = 1 << 20;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--marks") && i + 1 < argc) marks = argv[++i];
        else if (!std::strcmp(argv[i], "--levels") && i + 1 < argc) limit = std::atoi(argv[++i]);
        else {
            std::fprintf(stderr, "usage: %s [--marks DIR] [--levels N]\n", argv[0]);
            return 2;
        }
    }
    World world;
    auto* loader = world.SceneRoot()->AddChild("loader")->AddComponent<CompositionsLoader>();
    struct Difficulty {
        Level level;
        const char* button;
        int count;
    };
    const Difficulty all[] = {{Level::Easy, "EasyButton", DifficultyOf(Level::Easy).levelCount},
                              {Level::Medium, "MediumButton", DifficultyOf(Level::Medium).levelCount},
                              {Level::Hard, "HardButton", DifficultyOf(Level::Hard).levelCount}};
    std::string s = "wait 2\nclick OnboardingStartButton\nwait 1\n";
    bool first = true;
    for (const auto& d : all) {
        const int count = std::min(d.count, limit);
        s += std::string("# ") + std::string(LevelName(d.level)) + "\nclick " + d.button + "\nwait 0.5\nclick 1\nwait 1\n";
        ColorIndex selected = static_cast<ColorIndex>(-1);  // unknown: pick the first colour
        for (int n = 1; n <= count; ++n) {
            auto picture = loader->LoadLevelFromJSON2(d.level, n);
            if (!picture) {
                std::fprintf(stderr, "%s\n", picture.Message().c_str());
                return 1;
            }
            s += "# " + std::string(LevelName(d.level)) + " " + std::to_string(n) + "\n";
            for (const Figure& f : *picture)
                for (const Line& l : f.lines) {
                    s += level_script::DrawLine(l, f.colorIndex, f.colorIndex != selected);
                    selected = f.colorIndex;
                }
            s += level_script::AwaitCongratulation();
            const bool last = &d == &all[2] && n == count;
            if (!marks.empty() && (first || last)) s += "screenshot " + marks + (first ? "/first.png\n" : "/last.png\n");
            first = false;
            if (n < count) s += level_script::NextLevel() + level_script::CloseBanner();
        }
        // Home shows a banner whose close button leads to the level selection, unless a banner
        // was closed before in this scene: then it goes there at once.
        s += count > 1 ? "click HomeButton\nwait 1\n" : "click HomeButton\nwait 0.5\nclick BannerCloseButton\nwait 1\n";
        s += "click BackButton\nwait 1\n";
    }
    std::fputs(s.c_str(), stdout);
    return 0;
}
