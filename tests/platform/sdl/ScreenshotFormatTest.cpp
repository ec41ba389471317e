// A screenshot asked for as .bmp holds the same pixels as the PNG one (timing scripts take the
// BMP to leave the encoding out of what they measure), and a failing write still says so.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/sdl/PngWriter.h"

namespace {
Uint32 PixelAt(SDL_Surface* s, int x, int y) {
    // The pitch is in bytes and a row may be padded, so the row step is pitch / 4 pixels, not the
    // width. This holds only for formats of four bytes a pixel.
    return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
}
}  // namespace

TEST(ScreenshotFormatTest, BmpAndPngHoldTheSamePixels) {
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 37, 21, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(frame, nullptr);
    // Each channel varies differently, so swapped channels or flipped rows show up. Red peaks at
    // 36 * 7 = 252 and green at 20 * 11 = 220, both within a byte; blue is masked, so the last
    // pixel has 720 & 0xFF = 208.
    for (int y = 0; y < frame->h; ++y)
        for (int x = 0; x < frame->w; ++x)
            static_cast<Uint32*>(frame->pixels)[y * (frame->pitch / 4) + x] =
                0xFF000000u | static_cast<Uint32>(x * 7) << 16 | static_cast<Uint32>(y * 11) << 8 | static_cast<Uint32>((x * y) & 0xFF);
    const std::string dir = testing::TempDir();
    std::string error;
    ASSERT_TRUE(PngWriter::Save(frame, dir + "gridpaper_shot.png", &error)) << error;
    ASSERT_TRUE(PngWriter::Save(frame, dir + "gridpaper_shot.bmp", &error)) << error;

    SDL_Surface* png = IMG_Load((dir + "gridpaper_shot.png").c_str());
    SDL_Surface* bmp = SDL_LoadBMP((dir + "gridpaper_shot.bmp").c_str());
    ASSERT_NE(png, nullptr);
    ASSERT_NE(bmp, nullptr) << "not a BMP: " << SDL_GetError();
    // The loaders may return another pixel layout; both pictures become ARGB8888 so that PixelAt
    // can read them and whole values compare.
    SDL_Surface* a = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_Surface* b = SDL_ConvertSurfaceFormat(bmp, SDL_PIXELFORMAT_ARGB8888, 0);
    ASSERT_EQ(a->w, frame->w);
    ASSERT_EQ(b->w, frame->w);
    ASSERT_EQ(b->h, frame->h);
    int differing = 0;
    // The comparison adds 0 or 1, so a pixel wrong in both files counts once.
    for (int y = 0; y < frame->h; ++y)
        for (int x = 0; x < frame->w; ++x) differing += PixelAt(a, x, y) != PixelAt(frame, x, y) || PixelAt(b, x, y) != PixelAt(frame, x, y);
    EXPECT_EQ(differing, 0);

    EXPECT_FALSE(PngWriter::Save(frame, dir + "no-such-folder/shot.bmp", &error));
    EXPECT_FALSE(error.empty());
    for (SDL_Surface* s : {frame, png, bmp, a, b}) SDL_FreeSurface(s);
}
