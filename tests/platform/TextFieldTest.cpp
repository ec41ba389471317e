// Typing a name: the editing rules on UTF-8 text (TypedText), and a text field on a small
// screen driven by script lines the way a player types, with the focus ring and the back key
// beside it: while the field is edited its keys are its own.
#include <gtest/gtest.h>

#include "app/ScriptRunner.h"
#include "menus/BackKey.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/FocusRing.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/RenderBackend.h"
#include "platform/TextField.h"
#include "platform/TextLabel.h"
#include "platform/TypedText.h"
#include "platform/World.h"

// The limit of 10 counts characters while the caret counts bytes. In the row that stops at the
// limit, "Мой очень " is ten characters: eight Cyrillic letters of two bytes and two spaces, so
// the caret ends at 18. Text over the limit is cut there rather than refused whole.
TEST(TypedTextTest, EditsWholeCharactersAndKeepsToItsLimit) {
    struct Case {
        const char* name;
        std::function<void(TypedText&)> edit;
        std::string text;
        // Byte offset into the UTF-8 text. After "Кіт" (6 bytes) Left goes back to 4, and typing
        // "с" brings the caret to 6 again.
        size_t caret;
    };
    // The literal in the broken UTF-8 row is split because a hex escape takes in every hex digit
    // after it: "\xD0b" would be read as one escape. Its bad bytes are a lead byte with no
    // continuation, a lone continuation, an overlong form and a surrogate; the letters between
    // them must survive.
    const std::vector<Case> cases = {
        {"typed at the end", [](TypedText& t) { t.Insert("Кіт"); }, "Кіт", 6},
        {"backspace takes a two-byte letter", [](TypedText& t) { t.Insert("Кіт"); t.Backspace(); }, "Кі", 4},
        {"left steps over a whole letter", [](TypedText& t) { t.Insert("Кіт"); t.Left(); t.Insert("с"); }, "Кіст", 6},
        {"delete after the caret", [](TypedText& t) { t.Insert("ёж"); t.Home(); t.Delete(); }, "ж", 0},
        {"home, then typing in front", [](TypedText& t) { t.Insert("cat"); t.Home(); t.Insert("A "); }, "A cat", 2},
        {"right stops at the end", [](TypedText& t) { t.Insert("ab"); t.Right(); t.Insert("c"); }, "abc", 3},
        {"backspace at the start does nothing", [](TypedText& t) { t.Insert("ab"); t.Home(); t.Backspace(); }, "ab", 0},
        {"emoji is one character", [](TypedText& t) { t.Insert("a\xF0\x9F\x90\xB1"); t.Backspace(); }, "a", 1},
        {"control characters are dropped", [](TypedText& t) { t.Insert("a\tb\nc\x7F\xC2\x85"); }, "abc", 3},
        {"broken UTF-8 is dropped", [](TypedText& t) { t.Insert("a\xD0" "b\x80\xC0\xAF\xED\xA0\x80" "c"); }, "abc", 3},
        {"stops at the limit", [](TypedText& t) { t.Insert("Мой очень длинный"); }, "Мой очень ", 18},
        {"full: nothing more goes in", [](TypedText& t) { t.Set("0123456789"); t.Home(); t.Insert("x"); }, "0123456789", 0},
    };
    for (const Case& c : cases) {
        TypedText t(10);
        c.edit(t);
        EXPECT_EQ(t.Text(), c.text) << c.name;
        EXPECT_EQ(t.Caret(), c.caret) << c.name;
    }
}

namespace {
// At 768x1366 one canvas unit is one pixel: the name field at the top, a button "Other" under
// it, the focus ring and a back key whose screen back is counted.
struct TextFieldTest : ::testing::Test {
    World world;
    NullRenderBackend backend{{768, 1366}};
    TextField* field = nullptr;
    TextLabel* label = nullptr;
    int otherClicks = 0, screenBacks = 0;
    // Texts passed to onChanged, oldest first, so back() is the latest edit.
    std::vector<std::string> changes;
    int done = 0;

    void SetUp() override {
        Log::SetQuiet(true);
        // Set before the canvas is built, because Fit below takes its size from the world.
        world.SetScreenSize({768, 1366});
        Node* canvas = world.SceneRoot()->AddChild("Canvas");
        canvas->AddComponent<Canvas>()->Fit(world.ScreenSize());
        Node* f = canvas->AddChild("Field");
        f->SetLocalPosition({0, 400, 0});
        f->SetSize({500, 80});
        Node* l = f->AddChild("Label");
        l->SetSize({480, 70});
        label = l->AddComponent<TextLabel>();
        field = f->AddComponent<TextField>();
        field->label = label;
        field->maxChars = 12;
        field->onChanged = [this](const std::string& s) { changes.push_back(s); };
        field->onDone = [this] { ++done; };
        // The field does not start editing by itself here: a click reaches it through this button,
        // which is why the scripts begin with "click Field".
        f->AddComponent<Button>()->onClick = [this] { field->BeginEdit(); };
        Node* other = canvas->AddChild("Other");
        other->SetSize({200, 100});
        other->AddComponent<Button>()->onClick = [this] { ++otherClicks; };
        world.SceneRoot()->AddChild("Back")->AddComponent<BackKey>()->screenBack = [this] { ++screenBacks; };
        BuildFocusRing(world.PersistentRoot());
        Run("frames 1");
    }
    // The caret test ends with the field still being edited, so the input state is reset here
    // before the next test.
    void TearDown() override {
        Input::Reset();
        Log::SetQuiet(false);
    }
    // A failed ASSERT leaves this helper but not the test that called it, so later checks still
    // run after a broken script. Calls within one test share the world: text, focus and counters
    // carry over.
    void Run(const std::string& script) {
        ScriptResult r = ScriptRunner::Run(script, world, backend);
        ASSERT_TRUE(r.ok) << r.Describe();
    }
};
}  // namespace

TEST_F(TextFieldTest, TypingEditsTheNameAndTheFocusRingKeepsOffItsKeys) {
    // The ring rests on "Other" before the child taps the field.
    Run("key Tab\nkey Tab");
    // Without the ring on "Other", the later check that Space and Return did not click it would
    // prove nothing.
    ASSERT_EQ(FocusRing::Instance()->Focused()->Name(), "Other");
    Run("click Field\nframes 1");
    ASSERT_TRUE(field->Editing());
    EXPECT_TRUE(Input::TextInputOn()) << "the keyboard is asked for";
    // Two Lefts put the caret between "к" and "о", so Backspace takes "к". The Space key adds no
    // character of its own, as letters come in by the text line; the one space left is the typed
    // one.
    Run("text \"Рыжий кот\"\nkey Left\nkey Left\nkey Backspace\nkey Space\nkey Return");
    EXPECT_EQ(field->Text(), "Рыжий от") << "Backspace took the letter before the caret";
    EXPECT_EQ(label->Text(), "Рыжий от");
    EXPECT_EQ(changes.back(), "Рыжий от");
    EXPECT_EQ(otherClicks, 0) << "Space and Return went to the field, not to the ringed button";
    EXPECT_FALSE(field->Editing()) << "Return ends editing";
    EXPECT_FALSE(Input::TextInputOn());
    // -1 stands for no caret shown, both after editing and in the dark half of a blink.
    EXPECT_EQ(label->Caret(), -1);
    EXPECT_EQ(done, 1);
    // With editing over, the ring has its keys again.
    Run("key Return");
    EXPECT_EQ(otherClicks, 1);
}

TEST_F(TextFieldTest, TheCaretBlinksWhereTypingGoesAndTheLimitHolds) {
    Run("click Field\nframes 1\ntext \"Ёжик\"\nkey Home\nkey Right");
    EXPECT_EQ(label->Caret(), 2) << "after the first (two-byte) letter, shown at once";
    // The blink turns about every half second: 0.55 s lands in the dark half, and 0.5 s more, 1.05
    // s in all, in the next lit one.
    Run("wait 0.55");
    EXPECT_EQ(label->Caret(), -1) << "half a second later it blinks off";
    Run("wait 0.5");
    EXPECT_EQ(label->Caret(), 2);
    // "Ёжик" has used 4 of the 12 characters, so the first 8 digits fit and "89" is cut.
    Run("key End\ntext \"0123456789\"");
    EXPECT_EQ(field->Text(), "Ёжик01234567") << "12 characters at most";
}

TEST_F(TextFieldTest, BackAndATapElsewhereEndEditingBeforeAnythingElse) {
    Run("click Field\nframes 1\ntext \"Tom\"\nkey Escape");
    EXPECT_FALSE(field->Editing());
    EXPECT_EQ(screenBacks, 0) << "the first Back only puts the keyboard away";
    EXPECT_EQ(field->Text(), "Tom") << "and keeps what was typed";
    Run("key Escape");
    EXPECT_EQ(screenBacks, 1);

    Run("click Field\nframes 1\nclick Other\nframes 1");
    EXPECT_FALSE(field->Editing());
    EXPECT_EQ(otherClicks, 1) << "the tap elsewhere still does its own work";
    // One from the first Back and one from the tap on "Other"; the second Back came with editing
    // already over and adds none.
    EXPECT_EQ(done, 2);
}
