/*
 * Runs two screen adapters on one node at three portrait sizes and checks what they move, scale or
 * hide. Each case builds new nodes at a shared starting position, runs one frame so the adapters
 * act, and compares the result with its table row. It then switches to the opposite kind of screen
 * and runs another frame to show that nothing is applied twice.
 */
#include <gtest/gtest.h>

#include "model/StateManager.h"
#include "platform/Device.h"
#include "platform/World.h"
#include "widgets/SizeScreenDevices.h"
#include "widgets/SpaceForIphoneXS.h"

namespace {
// The screen size and the StateManager are global, so TearDown puts both back; otherwise the last
// case's size would reach later tests.
struct ScreenAdaptersTest : ::testing::Test {
    World world;
    void TearDown() override {
        Device::SetScreenSize({540, 960});
        *StateManager::GetInstance() = StateManager{};
    }
};

// Outcome for one screen. A position equal to `laidOut` or a scale of 1 means the element must be
// left as it was.
struct Expect {
    Vector2 screen;
    bool spacer;
    Vector3 colorsPos;
    float colorsScale, buttonsScale;
    Vector3 drawTextPos;
    float drawTextScale;
    Vector3 inputTextPos;
    float inputTextScale;
};
}  // namespace

TEST_F(ScreenAdaptersTest, TabletsMoveTheCaptionsAndPhonesEnlargeThePanels) {
    // Non-zero, so that a position reset to the origin can't pass for one that was left alone.
    const Vector3 laidOut{11, 22, 0};
    const Expect cases[] = {
        // 1.333: near square.
        {{1536, 2048}, false, laidOut, 1, 1, {190, 450, 0}, 0.9f, {130, 450, 0}, 0.8f},
        // 1.778: tall.
        {{1080, 1920}, true, {0, -550, 0}, 1.46f, 1.55f, laidOut, 1, laidOut, 1},
        // Exactly 1.6 counts as tall.
        {{1200, 1920}, true, {0, -550, 0}, 1.46f, 1.55f, laidOut, 1, laidOut, 1},
    };
    for (const Expect& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y);
        // Must come before the first frame, because the adapters keep the result of that frame for
        // good.
        Device::SetScreenSize(c.screen);
        Node* root = world.SceneRoot()->AddChild("Screen");
        auto make = [&](const char* n) {
            Node* x = root->AddChild(n);
            x->SetLocalPosition(laidOut);
            return x;
        };
        Node* spacer = make("Spacer");
        Node* colors = make("Colors");
        Node* buttons = make("Buttons");
        Node* drawText = make("DrawText");
        Node* inputText = make("InputText");
        auto* space = root->AddComponent<SpaceForIphoneXS>();
        space->space = spacer;
        auto* sizes = root->AddComponent<SizeScreenDevices>();
        sizes->_sizeColorsPanel = colors;
        sizes->_sizeButtonsPanel = buttons;
        sizes->_drawCoorinateLineText = drawText;
        sizes->_inputCoordinateText = inputText;
        world.RunFrame(1.0f / 60, {}, nullptr);

        EXPECT_EQ(spacer->ActiveSelf(), c.spacer);
        EXPECT_EQ(colors->LocalPosition(), c.colorsPos);
        EXPECT_FLOAT_EQ(colors->LocalScale().x, c.colorsScale);
        EXPECT_EQ(buttons->LocalPosition(), laidOut) << "the button panel is never moved";
        EXPECT_FLOAT_EQ(buttons->LocalScale().y, c.buttonsScale);
        EXPECT_EQ(drawText->LocalPosition(), c.drawTextPos);
        EXPECT_FLOAT_EQ(drawText->LocalScale().x, c.drawTextScale);
        EXPECT_EQ(inputText->LocalPosition(), c.inputTextPos);
        EXPECT_FLOAT_EQ(inputText->LocalScale().z, c.inputTextScale);

        // Applied once: a later screen change leaves everything as it is.
        Device::SetScreenSize(c.spacer ? Vector2{1536, 2048} : Vector2{1080, 1920});
        world.RunFrame(1.0f / 60, {}, nullptr);
        EXPECT_EQ(spacer->ActiveSelf(), c.spacer);
        EXPECT_EQ(colors->LocalPosition(), c.colorsPos);
        // The extra frame lets the destruction take effect before the next case builds its own
        // nodes.
        Node::Destroy(root);
        world.RunFrame(1.0f / 60, {}, nullptr);
    }
}
