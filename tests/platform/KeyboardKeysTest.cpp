// The keys keyboard play adds: Shift+Tab as a key of its own, in the window and in scripts, and
// held arrows that repeat while other held keys act once.
#include <SDL.h>
#include <gtest/gtest.h>

#include "app/ScriptRunner.h"
#include "platform/sdl/SdlEventTranslator.h"

namespace {
// Translates one key press with a new translator, so no state carries over between calls. An empty
// result means that the press was dropped.
std::vector<int> KeysOf(SDL_Keycode key, Uint16 mod, bool repeat) {
    SdlEventTranslator translator;
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    std::vector<InputEvent> out;
    translator.Translate(e, out);
    std::vector<int> keys;
    for (const InputEvent& ev : out) keys.push_back(ev.key);
    return keys;
}
}  // namespace

TEST(KeyboardKeysTest, ShiftTabAndHeldArrows) {
    // Shift changes the key code itself, so the result holds ShiftTab alone with no plain Tab
    // beside it.
    EXPECT_EQ(KeysOf(SDLK_TAB, KMOD_LSHIFT, false), std::vector<int>{Key::ShiftTab});
    EXPECT_EQ(KeysOf(SDLK_TAB, KMOD_NONE, false), std::vector<int>{Key::Tab});
    EXPECT_EQ(KeysOf(SDLK_LEFT, KMOD_NONE, true), std::vector<int>{Key::Left}) << "a held arrow repeats";
    EXPECT_EQ(KeysOf(SDLK_DOWN, KMOD_NONE, true), std::vector<int>{Key::Down});
    EXPECT_TRUE(KeysOf(SDLK_RETURN, KMOD_NONE, true).empty()) << "a held Enter presses once";
    EXPECT_TRUE(KeysOf(SDLK_TAB, KMOD_NONE, true).empty());

    std::vector<ScriptCommand> commands;
    // Asserted, like the size below, because commands[0] is read afterwards.
    ASSERT_TRUE(ScriptRunner::Parse("key Shift+Tab", commands).ok);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].keys, std::vector<int>{Key::ShiftTab});
}

TEST(KeyboardKeysTest, TypedTextAndTheKeysThatEditIt) {
    SdlEventTranslator translator;
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The letter takes two bytes in UTF-8, so this also shows that a multi-byte character arrives
    // whole. SDL_strlcpy keeps within the event's fixed buffer and ends it with a zero.
    SDL_strlcpy(e.text.text, "ї", sizeof(e.text.text));
    std::vector<InputEvent> out;
    // Called directly because KeysOf returns only key codes, while the type and text matter here.
    translator.Translate(e, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].type, InputEvent::Type::Text);
    EXPECT_EQ(out[0].text, "ї");

    // Editing keys repeat like the arrows, unlike the held Enter and Tab above.
    EXPECT_EQ(KeysOf(SDLK_BACKSPACE, KMOD_NONE, true), std::vector<int>{Key::Backspace}) << "a held Backspace repeats";
    EXPECT_EQ(KeysOf(SDLK_DELETE, KMOD_NONE, true), std::vector<int>{Key::Delete});
    EXPECT_EQ(KeysOf(SDLK_HOME, KMOD_NONE, false), std::vector<int>{Key::Home});
    EXPECT_EQ(KeysOf(SDLK_END, KMOD_NONE, false), std::vector<int>{Key::End});
}
