// The script's key command: SDL key names become the keys the backend reports, one frame each.
#include <gtest/gtest.h>

#include "app/ScriptRunner.h"
#include "platform/World.h"

TEST(ScriptKeyTest, KeyNamesBecomeTheBackendsKeysAndUnknownNamesAreRefused) {
    // The expected keys are compared as a whole list, so their number and order count: Escape has
    // to give Key::Escape first and Key::Back second.
    struct Case {
        const char* name;
        std::vector<int> keys;
    };
    const Case cases[] = {
        {"Left", {Key::Left}},   {"Return", {Key::Return}}, {"Space", {Key::Space}},       {"Tab", {Key::Tab}},
        {"Shift+Tab", {Key::ShiftTab}}, {"1", {'1'}},       {"C", {'c'}},
        {"Escape", {Key::Escape, Key::Back}},  // Escape is the desktop's back button too
    };
    for (const Case& c : cases) {
        std::vector<ScriptCommand> out;
        ASSERT_TRUE(ScriptRunner::Parse(std::string("key ") + c.name, out).ok) << c.name;
        // The size is asserted before out[0] is read, so a parse that yields no command ends the
        // test instead of reading past the end.
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].keys, c.keys) << c.name;
    }
    std::vector<ScriptCommand> out;
    // The valid first line shows that lines are counted from 1 and that the number is the bad
    // line's own.
    EXPECT_EQ(ScriptRunner::Parse("wait 1\nkey Banana", out).Describe(), "script line 2: unknown key 'Banana'");
    EXPECT_EQ(ScriptRunner::Parse("key", out).Describe(), "script line 1: key needs a key name");
}

TEST(ScriptKeyTest, APressReachesTheGameInOneFrame) {
    World world;
    world.SetScreenSize({300, 400});
    std::vector<std::vector<InputEvent>> frames;
    ScriptHost host;
    // Key commands need just the world and a step callback here, so the host's other callbacks
    // stay unset.
    host.world = &world;
    host.step = [&](const std::vector<InputEvent>& input) { frames.push_back(input); };
    ASSERT_TRUE(ScriptRunner::Run("key Down\nkey Escape\n", host).ok);
    ASSERT_EQ(frames.size(), 2u);
    ASSERT_EQ(frames[0].size(), 1u);
    EXPECT_EQ(frames[0][0].type, InputEvent::Type::Key);
    EXPECT_EQ(frames[0][0].key, Key::Down);
    // Both keys of Escape have to arrive as two events in the same step.
    EXPECT_EQ(frames[1].size(), 2u);
}
