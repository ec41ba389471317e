#pragma once
// A vibration service that records each request by its method name, for tests that check the
// feedback a control gives. The widget, field and game-scene kits hand it out.
#include <string>
#include <vector>

#include "audio/IVibrationService.h"

struct RecordingVibration : IVibrationService {
    std::vector<std::string> calls;
    void TapVibrateCustom() override { calls.push_back("TapVibrateCustom"); }
    void StandardVibrate() override { calls.push_back("StandardVibrate"); }
    void Vibrate(int ms) override { calls.push_back("Vibrate " + std::to_string(ms)); }
    void ShortVibrate() override { calls.push_back("ShortVibrate"); }
    void ThreeShortsVibrate() override { calls.push_back("ThreeShortsVibrate"); }
    void Init() override { calls.push_back("Init"); }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& c : calls) n += c == name;
        return n;
    }
};
