#pragma once
// The haptics layer the vibration service talks to. On desktop it uses a rumble device when
// one exists; otherwise it plays nothing.
#include <memory>
#include <string>
#include <vector>

class Haptics {
public:
    virtual ~Haptics() = default;
    virtual void Init() = 0;
    virtual void Vibrate() = 0;              // the device's default vibration
    virtual void Vibrate(int milliseconds) = 0;
    virtual void VibratePop() = 0;           // a light tap
    virtual void VibratePeek() = 0;          // a short, firmer tap
    virtual void VibrateNope() = 0;          // three short pulses

    static Haptics& Instance();
    static void Install(std::shared_ptr<Haptics> h);
};

// Plays nothing (no vibrator).
class NullHaptics : public Haptics {
public:
    void Init() override {}
    void Vibrate() override {}
    void Vibrate(int) override {}
    void VibratePop() override {}
    void VibratePeek() override {}
    void VibrateNope() override {}
};

// Records every request in order (tests, devices without a vibrator).
class RecordingHaptics : public Haptics {
public:
    void Init() override { calls.push_back("Init"); }
    void Vibrate() override { calls.push_back("Vibrate"); }
    void Vibrate(int ms) override { calls.push_back("Vibrate " + std::to_string(ms)); }
    void VibratePop() override { calls.push_back("Pop"); }
    void VibratePeek() override { calls.push_back("Peek"); }
    void VibrateNope() override { calls.push_back("Nope"); }
    std::vector<std::string> calls;
};
