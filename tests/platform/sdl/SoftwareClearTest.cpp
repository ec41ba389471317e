/*
 * Draws small scenes on the software backend and compares two pixels of each with the colours
 * expected after a red clear. The cases differ in what follows the clear: nothing, fills of
 * several kinds, or a line before a fill. One backend serves them all, so a case must leave no
 * state behind, such as a clip.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "platform/sdl/SoftwareRenderBackend.h"

namespace {
constexpr Color kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255};
}  // namespace

// A frame's clear may be skipped only when its first fill paints every pixel opaquely; each
// case starts from a frame painted blue, so a clear that went missing shows as blue.
TEST(SoftwareClear, SkippedOnlyWhenTheFirstFillCoversEverythingOpaquely) {
    struct Case {
        std::string name;
        std::function<void(SoftwareRenderBackend&)> draw;  // after Clear(red)
        Color corner, centre;                              // pixels (1, 1) and (50, 50)
    };
    // Reaches 5 past each edge of the 100x100 frame, from -5 to 105.
    const RectF all{-5, -5, 110, 110};
    const RectF clip{40, 40, 20, 20};
    // The translucent case mixes green at alpha 128 over red, giving about 127 red and 128 green.
    // In the rounded case the corner arc is centred 25 in from both edges with radius 30; pixel
    // (1, 1) lies about 34 from that centre, outside the fill, and must stay red.
    const Case cases[] = {
        {"nothing drawn", [](SoftwareRenderBackend&) {}, kRed, kRed},
        {"opaque fill over all", [&](SoftwareRenderBackend& b) { b.FillRect(all, kGreen); }, kGreen, kGreen},
        {"small fill", [](SoftwareRenderBackend& b) { b.FillRect({45, 45, 10, 10}, kGreen); }, kRed, kGreen},
        {"translucent fill over all", [&](SoftwareRenderBackend& b) { b.FillRect(all, {0, 255, 0, 128}); },
         Color{127, 128, 0, 255}, Color{127, 128, 0, 255}},
        {"rounded fill over all", [&](SoftwareRenderBackend& b) { b.FillRect(all, kGreen, 30); }, kRed, kGreen},
        {"clipped fill over all",
         [&](SoftwareRenderBackend& b) {
             b.SetClip(&clip);
             b.FillRect(all, kGreen);
             // Without this reset the next case would still be clipped to the middle.
             b.SetClip(nullptr);
         },
         kRed, kGreen},
        {"line, then fill over all",
         [&](SoftwareRenderBackend& b) {
             // The line makes the fill the second thing drawn; the fill hides it, so the result is
             // green throughout.
             b.DrawPolyline({{0, 50}, {100, 50}}, 4, kBlue, 0, false);
             b.FillRect(all, kGreen);
         },
         kGreen, kGreen},
    };
    auto backend = SoftwareRenderBackend::Create({100, 100});
    ASSERT_TRUE(backend);
    auto near = [](Color a, Color b) {
        // Blending may round either way, hence the slack of 2 per channel; alpha is not compared.
        return std::abs(a.r - b.r) <= 2 && std::abs(a.g - b.g) <= 2 && std::abs(a.b - b.b) <= 2;
    };
    for (const Case& c : cases) {
        backend->Clear(kBlue);
        backend->FillRect(all, kBlue);
        backend->Present();
        backend->Clear(kRed);
        c.draw(*backend);
        backend->Present();
        const Color corner = backend->PixelAt(1, 1), centre = backend->PixelAt(50, 50);
        EXPECT_TRUE(near(corner, c.corner)) << c.name << ": corner " << int(corner.r) << "," << int(corner.g) << ","
                                            << int(corner.b);
        EXPECT_TRUE(near(centre, c.centre)) << c.name << ": centre " << int(centre.r) << "," << int(centre.g) << ","
                                            << int(centre.b);
    }
}
