// A pulsing label and sprite reuse the pictures rasterized for their laid-out size: no text is
// rasterized again, no font opened again, however many sizes the tween passes through; once
// the tween stops, the next frame draws them crisp at the size they were left at.
#include <gtest/gtest.h>

#include <memory>

#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Resources.h"
#include "platform/TextLabel.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/headless/HeadlessLoop.h"
#include "platform/sdl/SoftwareRenderBackend.h"

namespace {
// A 300x300 white screen with a button (sprite and label) in the middle.
struct Button {
    World world;
    std::unique_ptr<HeadlessLoop> loop;
    Node* element = nullptr;
    Button() {
        Time::Reset();
        loop = HeadlessLoop::Create(world, {300, 300});
        world.MainCamera().background = Color::White();
        Node* canvas = world.SceneRoot()->AddChild("Canvas");
        auto* c = canvas->AddComponent<Canvas>();
        c->Fit(world.ScreenSize());
        const float k = c->ScaleFactor();
        element = canvas->AddChild("Element");
        element->SetSize({200 / k, 80 / k});
        element->AddComponent<Image>()->SetSprite("sprites/band");
        Node* text = element->AddChild("Label");
        text->SetSize({180 / k, 60 / k});
        auto* label = text->AddComponent<TextLabel>();
        label->SetText("Next: (3; 4)");
        label->SetFontSize(34 / k);
        label->SetColor(Color::Black());
    }
    bool SameFrame(Button& other) {
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 300; ++x)
                if (!(loop->Surface().PixelAt(x, y) == other.loop->Surface().PixelAt(x, y))) return false;
        return true;
    }
};

struct CachedAnimationTest : ::testing::Test {
    std::string oldRoot;
    void SetUp() override {
        oldRoot = Resources::Root();
        ASSERT_TRUE(Resources::SetRoot(GRIDPAPER_TEST_DATA "/render"));
    }
    void TearDown() override { Resources::SetRoot(oldRoot); }
};
}  // namespace

TEST_F(CachedAnimationTest, APulseRasterizesNothingAgain) {
    Button b;
    ASSERT_TRUE(b.loop);
    ASSERT_TRUE(b.loop->Surface().HasFont());
    b.loop->Step();
    const SoftwareRenderBackend& s = b.loop->Surface();
    const int rasterized = s.TextRasterizations(), opens = s.FontOpens(), layouts = s.TextLayouts();
    const size_t textures = s.CachedTextures();
    EXPECT_EQ(s.FontFileReads(), 1);
    auto seq = b.world.Tweens().NewSequence(b.element);
    seq->Append(std::make_shared<Tween>(Tween::Kind::Scale, b.element, Vector3{1.1f, 1.1f, 1.1f}, 0.4f))
        .Append(std::make_shared<Tween>(Tween::Kind::Scale, b.element, Vector3{1, 1, 1}, 0.4f))
        .SetLoops(-1);
    for (int i = 0; i < 120; ++i) b.loop->Step();
    EXPECT_EQ(s.TextRasterizations(), rasterized);
    EXPECT_EQ(s.FontOpens(), opens);
    EXPECT_EQ(s.TextLayouts(), layouts);
    EXPECT_EQ(s.CachedTextures(), textures) << "one sprite picture and one line of text, at rest size";
    EXPECT_EQ(s.FontFileReads(), 1);
}

TEST_F(CachedAnimationTest, AStoppedPulseIsDrawnCrispWhereItWasLeft) {
    Button pulsing, still;
    ASSERT_TRUE(pulsing.loop && still.loop);
    auto seq = pulsing.world.Tweens().NewSequence(pulsing.element);
    seq->Append(std::make_shared<Tween>(Tween::Kind::Scale, pulsing.element, Vector3{1.1f, 1.1f, 1.1f}, 0.5f)).SetLoops(-1);
    for (int i = 0; i < 20; ++i) pulsing.loop->Step();
    seq->Kill();
    const Vector3 left = pulsing.element->LocalScale();
    ASSERT_GT(left.x, 1.02f);
    ASSERT_LT(left.x, 1.09f);
    pulsing.loop->Step();  // nothing moves now: this frame draws the pictures at their size
    EXPECT_FALSE(pulsing.world.NeedsRedraw()) << "and no further frame is needed";
    still.element->SetLocalScale(left);
    still.loop->Step();
    EXPECT_TRUE(pulsing.SameFrame(still));
}
