// A picture drawn scaled on the software frame (a pulsing label) needs a second, premultiplied
// copy; it weighs in the bounded cache like the picture itself, so a long session of pulses
// cannot hold more than the cache allows.
#include <gtest/gtest.h>

#include "platform/sdl/SoftwareRenderBackend.h"

TEST(ScaledCopyWeightTest, AScaledLabelsSecondCopyCountsInTheCache) {
    auto b = SoftwareRenderBackend::Create({400, 300});
    ASSERT_TRUE(b && b->HasFont()) << "install fonts-sil-andika or fonts-dejavu-core";
    TextDraw t;
    t.text = "A(3; 4)";
    t.sizePx = 40;
    t.color = {20, 60, 200, 255};
    t.rect = {50, 100, 300, 80};
    b->Clear({255, 255, 255, 255});
    b->DrawText(t);
    const size_t rest = b->CachedTextureBytes();
    ASSERT_GT(rest, 0u);
    // The same label one and a half times its size, as a pulse draws it, three frames running.
    for (int frame = 0; frame < 3; ++frame) {
        TextDraw scaled = t;
        scaled.sizePx *= 1.5f, scaled.rect.w *= 1.5f, scaled.rect.h *= 1.5f;
        b->SetTransientScale(1.5f);
        b->DrawText(scaled);
        b->SetTransientScale(1);
    }
    EXPECT_EQ(b->CachedTextures(), 1u) << "still one picture of the label";
    EXPECT_EQ(b->CachedTextureBytes(), 2 * rest) << "and its scaled copy, counted once";
}
