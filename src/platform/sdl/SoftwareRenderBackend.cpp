/*
 * Draws frames into a 32-bit surface in memory, so they can be read back pixel by pixel, compared
 * or saved as a PNG. Create builds the surface, an SDL software renderer on it and an SdlRenderer
 * on that; an instance comes out of it only when all three exist. Drawing and measuring calls are
 * forwarded unchanged to the SdlRenderer, which holds the caches and counters. PixelAt,
 * FirstDifference and SavePng bypass it and read the surface as it stands.
 */
#include "platform/sdl/SoftwareRenderBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/Log.h"
#include "platform/sdl/PngWriter.h"
#include "platform/sdl/SdlRenderer.h"

// Owns the three layers, each of which uses the one before it, so they must be torn down in
// reverse. The null checks let a half-built Impl be destroyed, which Create relies on when it
// returns early.
struct SoftwareRenderBackend::Impl {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlRenderer> draw;
    ~Impl() {
        draw.reset();  // its textures belong to the renderer
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
    }
};

// Returns null on failure, with the reason and SDL's own message in `error` if the caller passed
// one.
std::unique_ptr<SoftwareRenderBackend> SoftwareRenderBackend::Create(Vector2 size, std::string* error) {
    auto fail = [&](const std::string& why) -> std::unique_ptr<SoftwareRenderBackend> {
        if (error) *error = why + ": " + SDL_GetError();
        return nullptr;
    };
    // Fractions are cut off: 640.7 gives 640 pixels, and 0.9 gives 0, which is refused.
    int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
    if (w <= 0 || h <= 0) return fail("Bad surface size");
    auto impl = std::make_unique<Impl>();
    impl->surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!impl->surface) return fail("Cannot make a " + std::to_string(w) + "x" + std::to_string(h) + " surface");
    impl->renderer = SDL_CreateSoftwareRenderer(impl->surface);
    if (!impl->renderer) return fail("Cannot make a software renderer");
    // SDL reads this hint when a texture is created, so it has to be set before the first one is
    // made.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Takes the whole-pixel size, not `size`: y is flipped against this height, so a fraction left
    // in it would shift everything drawn off the pixel rows.
    impl->draw = std::make_unique<SdlRenderer>(impl->renderer, Vector2{static_cast<float>(w), static_cast<float>(h)});
    impl->draw->SetDirectTarget(impl->surface);
    return std::unique_ptr<SoftwareRenderBackend>(new SoftwareRenderBackend(std::move(impl)));
}

SoftwareRenderBackend::SoftwareRenderBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SoftwareRenderBackend::~SoftwareRenderBackend() = default;

// Counts y from the top row, unlike the drawing calls: on a surface 100 high, a rectangle with y 0
// and height 10 fills rows 90 to 99. Outside the surface it gives a default Color.
Color SoftwareRenderBackend::PixelAt(int x, int y) const {
    SDL_Surface* s = impl_->surface;
    if (x < 0 || y < 0 || x >= s->w || y >= s->h) return {};
    // The pitch is in bytes and may include padding, so the row is found on a byte pointer before
    // reading 32-bit pixels.
    auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
    Uint32 px = reinterpret_cast<const Uint32*>(row)[x];
    Color c;
    SDL_GetRGBA(px, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

// Index of the first differing pixel, row by row from the top, or -1 when all match. At width 100,
// a difference at x 5, y 2 gives 205. Surfaces of different sizes give 0, the same as a difference
// in the first pixel. Alpha counts too, as whole pixel values are compared.
long SoftwareRenderBackend::FirstDifference(const SoftwareRenderBackend& other) const {
    const SDL_Surface* a = impl_->surface;
    const SDL_Surface* b = other.impl_->surface;
    if (a->w != b->w || a->h != b->h) return 0;
    for (int y = 0; y < a->h; ++y) {
        auto* ra = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a->pixels) + y * a->pitch);
        auto* rb = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b->pixels) + y * b->pitch);
        for (int x = 0; x < a->w; ++x)
            if (ra[x] != rb[x]) return static_cast<long>(y) * a->w + x;
    }
    return -1;
}

bool SoftwareRenderBackend::HasFont() const { return impl_->draw->HasFont(); }
size_t SoftwareRenderBackend::CachedTextures() const { return impl_->draw->CachedTextures(); }
size_t SoftwareRenderBackend::CachedTextureBytes() const { return impl_->draw->CachedTextureBytes(); }
// This and the next three are running totals; the cost of one frame is the difference between two
// readings.
int SoftwareRenderBackend::FontFileReads() const { return impl_->draw->TextWorkDone().fileReads; }
int SoftwareRenderBackend::FontOpens() const { return impl_->draw->TextWorkDone().fontOpens; }
int SoftwareRenderBackend::TextRasterizations() const { return impl_->draw->TextWorkDone().rasterized; }
int SoftwareRenderBackend::TextLayouts() const { return impl_->draw->TextWorkDone().layouts; }
// A scale of zero or less is taken as 1.
void SoftwareRenderBackend::SetTransientScale(float scale) { impl_->draw->SetTransientScale(scale); }
RectF SoftwareRenderBackend::TextBounds(const TextDraw& t) { return impl_->draw->TextBounds(t); }
void SoftwareRenderBackend::WarmSprite(const std::string& sprite, const RectF& px, bool preserveAspect) {
    impl_->draw->WarmSprite(sprite, px, preserveAspect);
}
void SoftwareRenderBackend::WarmText(const TextDraw& t) { impl_->draw->WarmText(t); }
// Reading clears the flag. It starts out set, so the first call on a new backend returns true.
bool SoftwareRenderBackend::TakeFrameLost() { return impl_->draw->TakeFrameLost(); }
void SoftwareRenderBackend::MovePixels(const RectF& px, float dy) { impl_->draw->MovePixels(px, dy); }
RectF SoftwareRenderBackend::OpaqueInside(const std::string& sprite, const RectF& px, Color tint, bool preserveAspect) {
    return impl_->draw->OpaqueInside(sprite, px, tint, preserveAspect);
}
Vector2 SoftwareRenderBackend::OutputSize() const { return impl_->draw->OutputSize(); }
void SoftwareRenderBackend::Clear(Color c) { impl_->draw->Clear(c); }
void SoftwareRenderBackend::FillRect(const RectF& px, Color c, float r) { impl_->draw->FillRect(px, c, r); }
void SoftwareRenderBackend::DrawSprite(const std::string& sprite, const RectF& px, Color tint, bool keep) {
    impl_->draw->DrawSprite(sprite, px, tint, keep);
}
void SoftwareRenderBackend::DrawText(const TextDraw& t) { impl_->draw->DrawText(t); }
Vector2 SoftwareRenderBackend::MeasureText(const std::string& text, float sizePx, bool bold) {
    return impl_->draw->MeasureText(text, sizePx, bold);
}
void SoftwareRenderBackend::DrawPolyline(const std::vector<Vector2>& px, float w, Color c, float dash, bool caps) {
    impl_->draw->DrawPolyline(px, w, c, dash, caps);
}
void SoftwareRenderBackend::SetClip(const RectF* px) { impl_->draw->SetClip(px); }
void SoftwareRenderBackend::Present() { impl_->draw->Present(); }

// A failure is logged here, and the caller only gets false.
bool SoftwareRenderBackend::SavePng(const std::string& path) {
    std::string error;
    if (PngWriter::Save(impl_->surface, path, &error)) return true;
    Log::Warning("Cannot write the screenshot " + path + ": " + error);
    return false;
}
