/*
 * Checks that a vibration service turns each pattern call into one request to a haptics layer,
 * sets that layer up on the first call, and follows the vibration switch in the game state. A
 * recording layer keeps the requests as text in order, so tests compare whole lists. The state is
 * a single shared object, which is why the fixture resets it before and after a test.
 */
#include <gtest/gtest.h>

#include <functional>

#include "audio/VibrationService.h"
#include "model/StateManager.h"
#include "platform/Haptics.h"

namespace {
struct VibrationServiceTest : ::testing::Test {
    StateManager* state = StateManager::GetInstance();
    RecordingHaptics haptics;
    void SetUp() override { *state = StateManager{}; }
    void TearDown() override { *state = StateManager{}; }
};
}  // namespace

TEST_F(VibrationServiceTest, EachPatternAsksTheHapticsLayerForItsRequestAfterOneInit) {
    struct Case { const char* what; std::function<void(VibrationService&)> call; const char* request; };
    const Case cases[] = {
        {"StandardVibrate", [](VibrationService& v) { v.StandardVibrate(); }, "Vibrate"},
        {"Vibrate(120)", [](VibrationService& v) { v.Vibrate(120); }, "Vibrate 120"},
        {"TapVibrateCustom", [](VibrationService& v) { v.TapVibrateCustom(); }, "Vibrate 50"},
        {"TapPopVibrate", [](VibrationService& v) { v.TapPopVibrate(); }, "Pop"},
        {"ShortVibrate", [](VibrationService& v) { v.ShortVibrate(); }, "Peek"},
        {"ThreeShortsVibrate", [](VibrationService& v) { v.ThreeShortsVibrate(); }, "Nope"},
    };
    for (const Case& c : cases) {
        // A new recorder and service for each row, so each one starts without an init; two calls
        // to TapPopVibrate must then give Init, Pop, Pop.
        RecordingHaptics h;
        VibrationService service(&h);
        c.call(service);
        c.call(service);
        EXPECT_EQ(h.calls, (std::vector<std::string>{"Init", c.request, c.request})) << c.what;
    }
}

TEST_F(VibrationServiceTest, SwitchedOffPlaysNothingButStillInitialisesAndObeysTheSwitchAtOnce) {
    VibrationService service(&haptics);
    state->SwitchVibration();  // off
    EXPECT_FALSE(service.IsInited());
    service.ShortVibrate();
    EXPECT_TRUE(service.IsInited());
    EXPECT_EQ(haptics.calls, std::vector<std::string>{"Init"});

    state->SwitchVibration();  // on again: the very next request plays, no second init
    service.ShortVibrate();
    EXPECT_EQ(haptics.calls, (std::vector<std::string>{"Init", "Peek"}));
}

TEST_F(VibrationServiceTest, InitTwiceInitialisesTwice) {
    VibrationService service(&haptics);
    // Init has no guard of its own: initialising once is the work of the pattern calls.
    service.Init();
    service.Init();
    EXPECT_TRUE(service.IsInited());
    EXPECT_EQ(haptics.calls, (std::vector<std::string>{"Init", "Init"}));
}

TEST_F(VibrationServiceTest, DefaultServiceUsesTheInstalledHapticsLayer) {
    auto installed = std::make_shared<RecordingHaptics>();
    Haptics::Install(installed);
    VibrationService service;
    service.ThreeShortsVibrate();
    // Replaces the recorder so that later tests do not reach it; the local pointer keeps its list
    // readable for the check below.
    Haptics::Install(std::make_shared<NullHaptics>());
    EXPECT_EQ(installed->calls, (std::vector<std::string>{"Init", "Nope"}));
}
