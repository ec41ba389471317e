// Opaque fills go straight into the software frame instead of through SDL's renderer queue;
// they must cover exactly the pixels SDL's software renderer covers for the same rectangle and
// clip, fractional edges included, or a redrawn piece would not match the frame around it.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <string>

#include "platform/sdl/SoftwareRenderBackend.h"

namespace {
constexpr int kW = 64, kH = 48;
constexpr Color kBack{10, 20, 30, 255}, kInk{200, 150, 100, 255};
}  // namespace

TEST(DirectFillTest, AnOpaqueFillCoversThePixelsSdlsRendererCovers) {
    struct Case {
        RectF rect;  // origin bottom-left, as the engine draws
        bool clipped;
        RectF clip;
    };
    const Case cases[] = {
        {{3, 4, 20, 10}, false, {}},
        {{2.4f, 3.6f, 10.5f, 7.7f}, false, {}},
        {{-5.5f, -3.2f, 30.9f, 20.1f}, false, {}},
        {{10.7f, 30.2f, 0.4f, 0.3f}, false, {}},  // smaller than a pixel
        {{1.5f, 1.5f, 60, 40}, true, {20.5f, 10.2f, 7.3f, 9.9f}},
        {{0, 0, kW, kH}, true, {-10, -10, 5, 5}},  // clip off the frame
        {{5, 5, 50, 1.2f}, true, {0, 0, kW, kH}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rect.x) + ", " + std::to_string(c.rect.y) + " " + std::to_string(c.rect.w) + "x" +
                     std::to_string(c.rect.h) + (c.clipped ? " clipped" : ""));
        auto b = SoftwareRenderBackend::Create({kW, kH});
        ASSERT_TRUE(b);
        b->Clear(kBack);
        b->FillRect({0, 0, kW, kH}, kBack);
        if (c.clipped) b->SetClip(&c.clip);
        b->FillRect(c.rect, kInk);
        b->SetClip(nullptr);
        b->Present();

        // The same through SDL's software renderer, in its own coordinates (y down).
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
        ASSERT_TRUE(s && r);
        SDL_SetRenderDrawColor(r, kBack.r, kBack.g, kBack.b, 255);
        SDL_RenderClear(r);
        if (c.clipped) {
            const int x0 = static_cast<int>(std::floor(c.clip.x)), x1 = static_cast<int>(std::ceil(c.clip.x + c.clip.w));
            const float top = kH - (c.clip.y + c.clip.h);
            const int y0 = static_cast<int>(std::floor(top)), y1 = static_cast<int>(std::ceil(top + c.clip.h));
            const SDL_Rect clip{x0, y0, x1 - x0, y1 - y0};
            SDL_RenderSetClipRect(r, &clip);
        }
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, kInk.r, kInk.g, kInk.b, 255);
        const SDL_FRect f{c.rect.x, kH - (c.rect.y + c.rect.h), c.rect.w, c.rect.h};
        SDL_RenderFillRectF(r, &f);
        SDL_RenderFlush(r);
        int wrong = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                Uint8 cr, cg, cb, ca;
                SDL_GetRGBA(static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x], s->format, &cr, &cg, &cb, &ca);
                const Color got = b->PixelAt(x, y);
                wrong += got.r != cr || got.g != cg || got.b != cb;
            }
        EXPECT_EQ(wrong, 0);
        SDL_DestroyRenderer(r);
        SDL_FreeSurface(s);
    }
}
