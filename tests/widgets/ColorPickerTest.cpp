/*
 * Drives the colour panel with real taps and checks what follows from a press: the sprites, the
 * colour sent over FieldEventManager, the remembered button name, the click sound and the
 * vibration. The fixture builds the panel beside a listener on the bus, and each scene test calls
 * Build itself after preparing the state. The remembered button name is static, so the scene's
 * set-up and tear-down put it back to its start value.
 */
#include <gtest/gtest.h>

#include "drawing/FieldEventManager.h"
#include "layouts/FieldWidgetsLayout.h"
#include "platform/Image.h"
#include "widgets/ButtonChangeColor.h"
#include "widgets/ColorsAction.h"
#include "widgets/ColorsButtonManager.h"
#include "WidgetScene.h"

namespace {
// Listens to the bus the way the drawing engine does, with a life of its own.
struct ColourListener : ComponentT<ColourListener> {
    std::vector<ColorIndex> heard;
    void Awake() override {
        FieldEventManager::OnChangeColor.Subscribe(this, [this](ColorIndex c) { heard.push_back(c); });
    }
};

struct ColorPickerTest : WidgetScene {
    field_widgets::ColorPanel panel;
    ColourListener* listener = nullptr;

    // Kept out of SetUp so that a test can first change what the panel reads when it starts, such
    // as the selected colour or the sound switch. The buttons get their vibration service before
    // the frames that run Start.
    void Build() {
        field_widgets::BuildSoundPlayer(world.SceneRoot());
        panel = field_widgets::BuildColorPanel(canvas);
        for (ColorsAction* b : panel.buttons) b->Construct(vibration);
        listener = world.SceneRoot()->AddChild("listener")->AddComponent<ColourListener>();
        Frames(2);  // Start
    }
    // Which of the seven panel images show the selected look.
    std::vector<int> Selected() const {
        // Returns the indices instead of a single one, so a panel with two selected swatches or
        // none fails the comparison. A swatch that shows neither of its two sprites fails here on
        // its own.
        std::vector<int> out;
        for (int c = 0; c < kColorCount; ++c) {
            const auto* img = panel.colorsPanel->Child(static_cast<size_t>(c))->GetComponent<Image>();
            if (img->Sprite() == panel.manager->fulles[static_cast<size_t>(c)]) out.push_back(c);
            else EXPECT_EQ(img->Sprite(), panel.manager->outlines[static_cast<size_t>(c)]) << c;
        }
        return out;
    }
};
}  // namespace

TEST(ColorsButtonManager, ColourDigitOfAButtonName) {
    ColorsButtonManager::SetNameClicked(ColorsButtonManager::kStartName);
    EXPECT_EQ(ColorsButtonManager::colorIndex(), 1);  // before any press
    struct Case { const char* name; int id; };
    // The digit at the end of the name is the id, whatever stands before it. X9 gives 9 although
    // the panel has no such button, so the range is not checked here; a name without a digit gives
    // -1.
    for (const Case& c : {Case{"Button_0", 0}, Case{"Button_6", 6}, Case{"X9", 9}, Case{"Button_", -1}, Case{"", -1}})
        EXPECT_EQ(ColorsButtonManager::idFromName(c.name), c.id) << c.name;
}

TEST_F(ColorPickerTest, PanelNamesSizesAndSelectedColourAtStart) {
    state->colorIndex = ColorIndex::Yellow;
    Build();
    for (int c = 0; c < kColorCount; ++c) {
        Node* b = world.FindActive("Button_" + std::to_string(c));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->SiblingIndex(), c);
        EXPECT_GE(b->Width(), 88);
        EXPECT_GE(b->Height(), 88);
    }
    ASSERT_NE(world.FindActive("SetColorButton"), nullptr);
    EXPECT_GE(world.FindActive("SetColorButton")->Height(), 88);
    EXPECT_EQ(Selected(), std::vector<int>{2});
    // The selected look is the swatch with the ring and the check; the others are plain discs.
    EXPECT_EQ(panel.manager->fulles[5], "sprites/swatch_blue");
    EXPECT_EQ(panel.manager->outlines[5], "sprites/swatch_blue_outline");
}

TEST_F(ColorPickerTest, PressingAColourSelectsOnlyItAnnouncesItAndGivesFeedback) {
    Build();
    Tap("Button_5");
    EXPECT_EQ(Selected(), std::vector<int>{5});
    EXPECT_EQ(listener->heard, std::vector<ColorIndex>{ColorIndex::Blue});
    EXPECT_EQ(ColorsButtonManager::nameClicked(), "Button_5");
    EXPECT_EQ(ColorsButtonManager::colorIndex(), 5);
    EXPECT_EQ(vibration->calls, std::vector<std::string>{"ShortVibrate"});
    ASSERT_EQ(audio->played.size(), 1u);
    EXPECT_EQ(audio->PlayedPath(0), "sounds/button_click.wav");
    EXPECT_FLOAT_EQ(audio->played[0].second, 1.0f);

    Tap("Button_0");
    // Two presses without a look in between: the panel must end on 3 alone, while the listener
    // still hears both colours in order.
    Tap("Button_3");
    EXPECT_EQ(Selected(), std::vector<int>{3});
    EXPECT_EQ(listener->heard, (std::vector<ColorIndex>{ColorIndex::Blue, ColorIndex::Red, ColorIndex::Green}));
}

TEST_F(ColorPickerTest, SoundSwitchedOffSilencesTheClickButNotTheVibrationRequest) {
    // Fresh state has the sound on, so one switch turns it off.
    state->SwitchSound();
    Build();
    Tap("Button_2");
    EXPECT_TRUE(audio->played.empty());
    EXPECT_EQ(vibration->calls, std::vector<std::string>{"ShortVibrate"});
    EXPECT_EQ(Selected(), std::vector<int>{2});
}

TEST_F(ColorPickerTest, SetColourButtonPicksTheFigureColourSilently) {
    Build();
    Tap("Button_5");
    // Forgets the feedback of the first tap, so the empty lists below speak for the set-colour
    // button alone.
    audio->played.clear();
    vibration->calls.clear();
    state->figureColor = ColorIndex::Green;
    Tap("SetColorButton");
    EXPECT_EQ(Selected(), std::vector<int>{3});
    EXPECT_EQ(panel.setColor->_ownImage->Sprite(), "sprites/swatch_green");
    EXPECT_EQ(listener->heard.back(), ColorIndex::Green);
    EXPECT_TRUE(Log::Contains("colorCount: 3"));
    EXPECT_TRUE(audio->played.empty());
    EXPECT_TRUE(vibration->calls.empty());
    // The set-colour button leaves the remembered name alone, so after it the name (5) and the
    // selected colour (3) differ. Code that needs the current colour cannot rely on the name.
    EXPECT_EQ(ColorsButtonManager::nameClicked(), "Button_5");
}
