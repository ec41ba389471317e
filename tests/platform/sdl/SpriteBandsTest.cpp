// A tall sprite on the software frame is blitted in bands so that a thin clipped piece of it
// (a scroll redraws cards in strips) does not walk every row above the clip. The bands must put
// down exactly the pixels one blit of the whole picture puts down, whole or piece by piece.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <string>
#include <utility>

#include "platform/RegularFile.h"
#include "platform/Resources.h"
#include "platform/sdl/SoftwareRenderBackend.h"

namespace {
constexpr int kW = 360, kH = 420;
constexpr Color kPaper{250, 248, 240, 255};

// The picture rasterized and blitted once, as a single run-length encoded surface.
SDL_Surface* Reference(const std::string& sprite, const RectF& kAt) {
    const auto file = RegularFile::Read(Resources::FullPath(sprite + ".svg"), 8u << 20);
    if (!file.ok()) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(file.text.data(), static_cast<int>(file.text.size()));
    SDL_Surface* raster = IMG_LoadSizedSVG_RW(rw, static_cast<int>(kAt.w), static_cast<int>(kAt.h));
    SDL_RWclose(rw);
    if (!raster) return nullptr;
    SDL_Surface* image = SDL_ConvertSurfaceFormat(raster, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raster);
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!image || !frame || image->w != static_cast<int>(kAt.w) || image->h != static_cast<int>(kAt.h)) return nullptr;
    SDL_FillRect(frame, nullptr, SDL_MapRGBA(frame->format, kPaper.r, kPaper.g, kPaper.b, kPaper.a));
    SDL_SetSurfaceBlendMode(image, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceRLE(image, 1);
    SDL_Rect to{static_cast<int>(kAt.x), kH - static_cast<int>(kAt.y + kAt.h), image->w, image->h};
    SDL_BlitSurface(image, nullptr, frame, &to);
    SDL_FreeSurface(image);
    return frame;
}

// Pixels (x, y from the top) where the backend's frame and the reference differ.
int Differences(const SoftwareRenderBackend& b, SDL_Surface* reference) {
    int wrong = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const Color got = b.PixelAt(x, y);
            Uint8 r, g, bl, a;
            SDL_GetRGBA(static_cast<const Uint32*>(reference->pixels)[y * reference->pitch / 4 + x], reference->format, &r, &g, &bl, &a);
            wrong += got.r != r || got.g != g || got.b != bl;
        }
    return wrong;
}
}  // namespace

TEST(SpriteBandsTest, ATallSpriteWholeOrInThinClippedPiecesIsTheSingleBlit) {
    // At their own shapes (origin bottom-left, as the engine draws), so that no stretching
    // comes into it: the card's frame and a round button.
    const std::pair<std::string, RectF> cases[] = {{"sprites/popup_frame", {17, 83, 320, 250}},
                                                   {"sprites/button_round", {23, 61, 301, 301}}};
    for (const auto& [sprite, kAt] : cases) {
        SCOPED_TRACE(sprite);
        SDL_Surface* reference = Reference(sprite, kAt);
        ASSERT_TRUE(reference) << "the shipped sprite " << sprite << " could not be rasterized";

        auto whole = SoftwareRenderBackend::Create({kW, kH});
        ASSERT_TRUE(whole);
        whole->Clear(kPaper);
        whole->DrawSprite(sprite, kAt, {255, 255, 255, 255}, false);
        whole->Present();
        EXPECT_EQ(Differences(*whole, reference), 0) << "drawn whole";

        // Strips of 5 and 7 rows, the way a scrolled frame repairs the paper's lines, each
        // cleared first as a damaged piece is.
        for (int strip : {5, 7}) {
            auto pieces = SoftwareRenderBackend::Create({kW, kH});
            ASSERT_TRUE(pieces);
            pieces->Clear({255, 0, 255, 255});
            pieces->FillRect({0, 0, kW, kH}, {0, 0, 0, 255});
            for (int y = 0; y < kH; y += strip) {
                const RectF piece{0, static_cast<float>(y), kW, static_cast<float>(strip)};
                pieces->SetClip(&piece);
                pieces->FillRect(piece, kPaper);
                pieces->DrawSprite(sprite, kAt, {255, 255, 255, 255}, false);
            }
            pieces->SetClip(nullptr);
            pieces->Present();
            EXPECT_EQ(Differences(*pieces, reference), 0) << "drawn in strips of " << strip << " rows";
        }
        SDL_FreeSurface(reference);
    }
}
