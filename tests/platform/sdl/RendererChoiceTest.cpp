/*
 * Checks how a renderer is classified and reported. The first test feeds OpenGL renderer strings
 * straight to a predicate; the second runs the game as a separate process with a short script.
 * That run is judged by its exit code, its screenshot and the renderer line in its log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/BinaryRun.h"
#include "platform/sdl/WindowLoop.h"

namespace fs = std::filesystem;

TEST(RendererChoiceTest, SoftwareOpenGlIsRecognisedByItsRendererString) {
    // The AMD row mentions LLVM and still expects false, so a match on "LLVM" alone would fail
    // here. An empty string counts as not software.
    const struct {
        const char* gl;
        bool cpu;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(WindowLoop::IsSoftwareGl(c.gl), c.cpu) << c.gl;
}

// The log says which renderer was chosen and why; the game draws with it.
TEST(RendererChoiceTest, TheWindowedGameLogsItsRendererAndTheReason) {
    // The process id keeps test processes running at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("gridpaper_renderer_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const struct {
        std::vector<std::string> option;
        std::string expected;  // the log line starts with it
    } cases[] = {
        {{"--renderer", "software"}, "[info] Renderer: software, asked for on the command line"},
        // The dummy display has no GPU renderer, whatever the machine has.
        {{}, "[info] Renderer: software, "},
    };
    for (const auto& c : cases) {
        std::string log = (dir / "game.log").string();
        // Both cases share one folder, so the old log and, below, the old screenshot go first;
        // otherwise the second case could pass on the first one's files.
        fs::remove(log);
        std::ofstream(dir / "s.txt") << "frames 2\nscreenshot " << (dir / "w.png").string() << "\n";
        std::vector<std::string> args{"--data-dir", (dir / "data").string(), "--script", (dir / "s.txt").string(), "--log", log};
        args.insert(args.end(), c.option.begin(), c.option.end());
        fs::remove(dir / "w.png");
        BinaryRun r = BinaryRun::Of(args, {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_TRUE(fs::exists(dir / "w.png"));
        std::ifstream in(log);
        std::string found;
        // The last matching line wins; with none, found stays empty and the prefix check below
        // fails.
        for (std::string line; std::getline(in, line);)
            if (line.rfind("[info] Renderer: ", 0) == 0) found = line;
        EXPECT_EQ(found.rfind(c.expected, 0), 0u) << found;
        EXPECT_GT(found.size(), std::string("[info] Renderer: software, ").size()) << "a reason is given";
    }
    fs::remove_all(dir);
}
