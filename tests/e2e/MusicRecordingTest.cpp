// The real binary in a window (SDL's dummy video driver) with SDL's disk audio driver, which
// writes everything the game plays into a file: music on the main menu with the music switch
// on; silence once the player (past the onboarding, which the first start showed) has switched it off, in a later start too.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/BinaryRun.h"
#include "model/TempFolder.h"

namespace {

// RMS in dBFS of the 16-bit stereo recording from `fromSeconds` on.
double RecordedDb(const std::string& path, double fromSeconds) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t first = static_cast<size_t>(fromSeconds * 44100) * 2;
    const auto* s = reinterpret_cast<const int16_t*>(bytes.data());
    const size_t n = bytes.size() / 2;
    if (n <= first + 44100) return -1000;  // less than a second recorded
    double sum = 0;
    for (size_t i = first; i < n; ++i) sum += double(s[i]) * s[i];
    const double rms = std::sqrt(sum / double(n - first)) / 32768.0;
    return rms > 0 ? 20 * std::log10(rms) : -1000;
}

TEST(MusicRecording, TheMainMenuPlaysMusicUntilTheSwitchTurnsItOff) {
    TempFolder data;
    const std::string audio = data.File("audio.raw");
    const std::string listen = data.File("listen.txt"), off = data.File("off.txt");
    std::ofstream(listen) << "wait 3\n";
    std::ofstream(off) << "wait 1.5\nclick MenuButton\nwait 0.6\n"
                          "click SettingsButton\nwait 0.6\nclick MusicSwitch\nwait 0.5\n";
    const std::vector<std::string> env = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + audio};
    auto run = [&](const std::string& script) {
        std::filesystem::remove(audio);
        return BinaryRun::Of({"--data-dir", data.Path(), "--system-language", "en", "--script", script}, env);
    };

    BinaryRun on = run(listen);
    ASSERT_EQ(on.code, 0) << on.err;
    EXPECT_GT(RecordedDb(audio, 1.0), -40) << "no music on the main menu";

    BinaryRun switched = run(off);
    ASSERT_EQ(switched.code, 0) << switched.err;
    BinaryRun later = run(listen);
    ASSERT_EQ(later.code, 0) << later.err;
    EXPECT_LT(RecordedDb(audio, 0.0), -90) << "music plays with the switch off";
}

}  // namespace
