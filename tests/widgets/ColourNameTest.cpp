// Colour names on the real game field: under a swatch while pressed or in the focus ring, and
// on the task card.
#include "drawing/FieldScene.h"
#include "platform/FocusRing.h"
#include "platform/TextLabel.h"
#include "speech/SpeechTestKit.h"

namespace {
// Installs a narrator over the scripted engine, so the spoken text can be read back without a
// voice library.
struct ColourNameTest : FieldScene {
    std::shared_ptr<ScriptedSpeechEngine> engine = std::make_shared<ScriptedSpeechEngine>();
    void SetUp() override {
        FieldScene::SetUp();
        Narrator::Install(std::make_shared<Narrator>(engine));
    }
    // The scene goes first, while its narrator is still installed; the main thread is reset last,
    // after the narrator that posts to it.
    void TearDown() override {
        FieldScene::TearDown();
        Narrator::Install(nullptr);
        MainThread::Reset();
    }
    Node* Pill(int c) { return world->SceneRoot()->Find("Button_" + std::to_string(c))->FindChild("ColourName"); }
    std::string PillText(int c) { return Pill(c)->GetComponentInChildren<TextLabel>(true)->Text(); }
    std::string TaskText() { return world->SceneRoot()->Find("TaskColourName")->GetComponent<TextLabel>()->Text(); }
};
}  // namespace

TEST_F(ColourNameTest, ASwatchShowsAndSaysItsNameWhilePressedOrFocused) {
    Open(Level::Easy, {F(ColorIndex::Red, {L(1, 1, 2, 2)})});
    EXPECT_FALSE(Pill(5)->ActiveSelf());
    // Down without Up keeps the swatch pressed; the pill follows on the next frame.
    Send(InputEvent::Type::Down, world->ScreenPointOf(Active("Button_5")));
    Frames(1);
    EXPECT_TRUE(Pill(5)->ActiveSelf());
    EXPECT_EQ(PillText(5), "blue");
    EXPECT_EQ(Narrator::Instance().LastText(), "blue");
    Send(InputEvent::Type::Up, world->ScreenPointOf(Active("Button_5")));
    Frames(1);
    EXPECT_FALSE(Pill(5)->ActiveSelf());

    BuildFocusRing(world->PersistentRoot());
    FocusRing::Instance()->Focus(Active("Button_4"));
    // The language changes after the focus but before the frame, so the pill and the narrator must
    // both use the language of that frame.
    state->language = Languages::Russian;
    Frames(1);
    EXPECT_TRUE(Pill(4)->ActiveSelf());
    EXPECT_EQ(PillText(4), "голубой");
    EXPECT_EQ(Narrator::Instance().LastText(), "голубой");
    EXPECT_FALSE(Pill(5)->ActiveSelf());
}

TEST_F(ColourNameTest, TheTaskCardNamesTheColourOfTheCurrentFigure) {
    Open(Level::Easy, {F(ColorIndex::Red, {L(1, 1, 2, 2)}), F(ColorIndex::Violet, {L(2, 2, 3, 1)})});
    Frames(1);
    EXPECT_EQ(TaskText(), "red");
    // This is the red figure's only line, so drawing it finishes the figure and the card moves on
    // to the violet one.
    DrawLine(L(1, 1, 2, 2));
    Frames(1);
    EXPECT_EQ(TaskText(), "purple");
    // The card follows a language switch with the field still open.
    state->language = Languages::Ukrainian;
    Frames(1);
    EXPECT_EQ(TaskText(), "фіолетовий");
}
