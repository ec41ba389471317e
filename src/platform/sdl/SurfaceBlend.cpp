/*
 * Draws on ARGB8888 surfaces by wrapping their pixels as pixman images for one call at a time.
 * Fills clip their rectangles first and hand pixman what is left. Pictures take two steps:
 * MakeSource builds a tinted, premultiplied image, which Composite can then draw at differing
 * sizes until Release drops it. Composite and Resample share SetScale, so both pick source pixels
 * the same way. The drawing functions do not call Supports themselves, so the caller has to check
 * the target first.
 */
#include "platform/sdl/SurfaceBlend.h"

#include <pixman.h>

#include <algorithm>
#include <vector>

namespace {
// Wraps the surface's pixels, no copy; the caller unrefs it.
pixman_image_t* Wrap(SDL_Surface* target) {
    return pixman_image_create_bits(PIXMAN_a8r8g8b8, target->w, target->h, static_cast<uint32_t*>(target->pixels),
                                    target->pitch);
}

// `r` within the target and the clip; false when nothing is left.
bool Within(SDL_Rect& r, const SDL_Surface* target, const SDL_Rect* clip) {
    // Overwrites `r` with the clipped result, so callers that still need the full rectangle pass a
    // copy.
    const SDL_Rect all{0, 0, target->w, target->h};
    if (!SDL_IntersectRect(&r, &all, &r)) return false;
    return !clip || SDL_IntersectRect(&r, clip, &r);
}

// Samples `source` for a destination of to.w x to.h placed at to.x, to.y: the pixel under each
// destination pixel's centre.
bool SetScale(pixman_image_t* source, const SDL_Rect& to) {
    // pixman's transform runs from destination to source. A source 100 wide drawn 200 wide at x =
    // 10 gives a scale of 0.5 and an offset of -5, so destination pixel 13, centre 13.5, reads
    // 1.75: source pixel 1.
    const double sx = static_cast<double>(pixman_image_get_width(source)) / to.w;
    const double sy = static_cast<double>(pixman_image_get_height(source)) / to.h;
    pixman_f_transform_t f{};
    f.m[0][0] = sx, f.m[0][2] = -to.x * sx;
    f.m[1][1] = sy, f.m[1][2] = -to.y * sy;
    f.m[2][2] = 1;
    pixman_transform_t t;
    // Fails when a scale or offset does not fit pixman's 16.16 fixed point.
    if (!pixman_transform_from_pixman_f_transform(&t, &f)) return false;
    pixman_image_set_transform(source, &t);
    pixman_image_set_filter(source, PIXMAN_FILTER_NEAREST, nullptr, 0);
    return true;
}

// Product of two 0..255 fractions, rounded to nearest: 100 * 129 gives 51, where plain division
// would give 50. 255 leaves the other value unchanged.
uint8_t Times(uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); }
}  // namespace

namespace surface_blend {

// Surfaces that need locking are refused because Wrap reads the pixel pointer without locking.
bool Supports(const SDL_Surface* target) {
    return target && target->format->format == SDL_PIXELFORMAT_ARGB8888 && target->pixels && !SDL_MUSTLOCK(target);
}

void FillRects(SDL_Surface* target, const SDL_Rect* rects, int count, Color c, const SDL_Rect* clip) {
    std::vector<pixman_box32_t> boxes;
    boxes.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        SDL_Rect r = rects[i];
        // Boxes hold two corners, the second exclusive, not a width and height.
        if (Within(r, target, clip)) boxes.push_back({r.x, r.y, r.x + r.w, r.y + r.h});
    }
    if (boxes.empty()) return;
    // pixman's colours are premultiplied, 16 bits a channel.
    auto channel = [&](uint8_t v) { return static_cast<uint16_t>(Times(v, c.a) * 257); };
    // 257 stretches 8 bits over 16, as 255 * 257 = 65535. Red 200 at alpha 128 becomes 100, then
    // 25700.
    const pixman_color_t colour{channel(c.r), channel(c.g), channel(c.b), static_cast<uint16_t>(c.a * 257)};
    pixman_image_t* dst = Wrap(target);
    if (!dst) return;
    pixman_image_fill_boxes(PIXMAN_OP_OVER, dst, &colour, static_cast<int>(boxes.size()), boxes.data());
    pixman_image_unref(dst);
}

void FillOpaque(SDL_Surface* target, SDL_Rect r, Color c, const SDL_Rect* clip) {
    if (!Within(r, target, clip)) return;
    // pixman counts the stride in 32-bit words, SDL the pitch in bytes. The alpha of `c` is
    // ignored.
    pixman_fill(static_cast<uint32_t*>(target->pixels), target->pitch / 4, 32, r.x, r.y, r.w, r.h,
                SDL_MapRGBA(target->format, c.r, c.g, c.b, 255));
}

SDL_Surface* Resample(SDL_Surface* picture, int w, int h) {
    if (picture->format->format != SDL_PIXELFORMAT_ARGB8888 || w <= 0 || h <= 0) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    bool done = false;
    if (SDL_LockSurface(picture) == 0) {
        pixman_image_t* from = Wrap(picture);
        pixman_image_t* to = Wrap(out);
        // SRC with the nearest pixel copies pixels as they are: no blending, so the colours
        // need not be premultiplied.
        if (from && to && SetScale(from, {0, 0, w, h})) {
            pixman_image_composite32(PIXMAN_OP_SRC, from, nullptr, to, 0, 0, 0, 0, 0, 0, w, h);
            done = true;
        }
        if (from) pixman_image_unref(from);
        if (to) pixman_image_unref(to);
        SDL_UnlockSurface(picture);
    }
    if (!done) {
        SDL_FreeSurface(out);
        return nullptr;
    }
    return out;
}

pixman_image* MakeSource(SDL_Surface* picture, Color tint) {
    SDL_Surface* argb = picture->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? picture
                            : SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return nullptr;
    // With no buffer given, pixman allocates and owns the pixels, so the result does not depend on
    // `picture` afterwards.
    pixman_image_t* out = pixman_image_create_bits(PIXMAN_a8r8g8b8, argb->w, argb->h, nullptr, 0);
    // Locking turns a run-length encoded picture back into pixels for the moment.
    if (out && SDL_LockSurface(argb) == 0) {
        auto* to = pixman_image_get_data(out);
        const int stride = pixman_image_get_stride(out) / 4;
        for (int y = 0; y < argb->h; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
            for (int x = 0; x < argb->w; ++x) {
                const uint32_t p = row[x];
                const uint8_t a = static_cast<uint8_t>(p >> 24);
                // Tint first, then alpha: 200 with tint 128 and alpha 128 goes to 100, then 50.
                // The tint's own alpha is not applied; Composite takes that separately.
                const uint8_t r = Times(Times(static_cast<uint8_t>(p >> 16), tint.r), a);
                const uint8_t g = Times(Times(static_cast<uint8_t>(p >> 8), tint.g), a);
                const uint8_t b = Times(Times(static_cast<uint8_t>(p), tint.b), a);
                to[y * stride + x] = static_cast<uint32_t>(a) << 24 | static_cast<uint32_t>(r) << 16 |
                                     static_cast<uint32_t>(g) << 8 | b;
            }
        }
        SDL_UnlockSurface(argb);
    } else if (out) {
        pixman_image_unref(out);
        out = nullptr;
    }
    if (argb != picture) SDL_FreeSurface(argb);
    return out;
}

void Release(pixman_image* source) {
    if (source) pixman_image_unref(source);
}

void Composite(SDL_Surface* target, pixman_image* source, const SDL_Rect& to, uint8_t alpha, const SDL_Rect* clip) {
    // An empty `to` must stop here, since SetScale divides by its size.
    if (!source || to.w <= 0 || to.h <= 0 || alpha == 0) return;
    SDL_Rect area = to;
    if (!Within(area, target, clip)) return;
    // Scales from the whole `to`, not the clipped `area`, which keeps sampling independent of the
    // clip.
    if (!SetScale(source, to)) return;
    pixman_image_t* mask = nullptr;
    if (alpha != 255) {
        const pixman_color_t a{0, 0, 0, static_cast<uint16_t>(alpha * 257)};
        mask = pixman_image_create_solid_fill(&a);
    }
    if (pixman_image_t* dst = Wrap(target)) {
        // The source position repeats the target position because the transform already subtracts
        // `to`'s origin.
        pixman_image_composite32(PIXMAN_OP_OVER, source, mask, dst, area.x, area.y, 0, 0, area.x, area.y, area.w, area.h);
        pixman_image_unref(dst);
    }
    if (mask) pixman_image_unref(mask);
    // The source outlives this call, so its transform is cleared again.
    pixman_image_set_transform(source, nullptr);
}

}  // namespace surface_blend
