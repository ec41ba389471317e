#pragma once
// The RenderBackend on an SDL_Renderer: the window's renderer or a software renderer on a
// surface (headless runs, screenshots in tests). Sprites (SVG rendered at the size drawn) and
// text lines are kept as textures in bounded caches; fonts come from FontLocator.
// Used by WindowLoop and SoftwareRenderBackend; nothing outside src/platform/sdl sees SDL types.
#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/ImageHeader.h"
#include "platform/RenderBackend.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/LruCache.h"

union pixman_image;

class SdlRenderer : public RenderBackend {
public:
    // `renderer` is not owned and must outlive this object. `present` shows a finished frame
    // (the window copies its frame texture to the screen); empty for a surface.
    SdlRenderer(SDL_Renderer* renderer, Vector2 size, std::function<void()> present = {});
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void SetOutputSize(Vector2 size);
    // For the software renderer: `target` is its own surface. Sprites and text are then kept as
    // surfaces and blitted onto it directly, which SDL does several times faster than copying
    // a texture through the renderer.
    void SetDirectTarget(SDL_Surface* target) { direct_ = target; }
    bool HasFont() const { return fonts_.has_value(); }
    size_t CachedTextures() const { return sprites_.Size() + texts_.Size(); }

    Vector2 OutputSize() const override { return size_; }
    void Clear(Color c) override;
    void FillRect(const RectF& px, Color c, float cornerRadiusPx = 0) override;
    void DrawSprite(const std::string& sprite, const RectF& px, Color tint, bool preserveAspect) override;
    void DrawText(const TextDraw& t) override;
    Vector2 MeasureText(const std::string& text, float sizePx, bool bold) override;
    void DrawPolyline(const std::vector<Vector2>& px, float widthPx, Color c, float dashPx, bool roundCaps) override;
    void SetClip(const RectF* px) override;
    void SetTransientScale(float scale) override { transient_ = scale > 0 ? scale : 1; }
    void WarmSprite(const std::string& sprite, const RectF& px, bool preserveAspect) override;
    void WarmText(const TextDraw& t) override;
    void Present() override;
    bool SavePng(const std::string& path) override;

    // Texture budgets in screens' worth of pixels (4 bytes each): enough for everything one
    // frame draws, whatever the screen size, and no more, so memory stays flat over a session.
    static constexpr float kSpriteCacheScreens = 2;
    static constexpr float kTextCacheScreens = 1;
    static constexpr size_t kFontCacheSize = 24;
    static constexpr size_t kLayoutCacheSize = 1024;
    // What text drawing has cost so far: font files read, fonts opened (one per file and
    // size), lines rasterized, and layouts worked out (a label's lines at its size and width).
    struct TextWork {
        int fileReads = 0, fontOpens = 0, rasterized = 0, layouts = 0;
    };
    const TextWork& TextWorkDone() const { return work_; }
    // Where DrawText puts its pixels (origin bottom-left), without drawing.
    RectF TextBounds(const TextDraw& t) override;
    void MarkFrameLost() { frameLost_ = true; }
    void DamageDrawn(const RectF& px) override;
    // Only on a software frame (SetDirectTarget), whose pixels are at hand.
    bool CanMovePixels() const override { return direct_ != nullptr; }
    void MovePixels(const RectF& px, float dy) override;
    RectF OpaqueInside(const std::string& sprite, const RectF& px, Color tint, bool preserveAspect) override;
    // What changed since the last call, in SDL's pixels (y down); nothing when nothing did.
    std::optional<SDL_Rect> TakePresentDamage() { return std::exchange(presentDamage_, std::nullopt); }
    bool TakeFrameLost() override { return std::exchange(frameLost_, false); }
    size_t CachedTextureBytes() const { return sprites_.Weight() + texts_.Weight(); }

private:
    // A sprite or a line of text: a texture of the renderer, or on a software frame a surface
    // blitted straight onto it (see SetDirectTarget).
    struct CachedTexture {
        SDL_Texture* texture = nullptr;
        SDL_Surface* surface = nullptr;
        int w = 0, h = 0;
        // The surface premultiplied and tinted, made the first time it is drawn scaled.
        mutable pixman_image* scaled = nullptr;
        mutable Color scaledTint;
        // A tall picture on a software frame is blitted from these run-length encoded strips of
        // kBandRows rows (`surface` then stays plain, for reading): a run-length encoded blit
        // walks every row above the clip, and a scroll redraws tall cards in thin pieces.
        std::vector<SDL_Surface*> bands;
        void Release();
    };
    static constexpr int kBandRows = 32;
    // `banded`: a tall one is cut into bands (sprites, which a scroll redraws in thin pieces).
    void ApplyClip();
    CachedTexture MakeImage(SDL_Surface* s, int w, int h, bool banded = false);
    static std::vector<SDL_Surface*> Bands(SDL_Surface* image);
    // Returns the bytes of a scaled copy it had to make (0: none), for the cache's weight.
    size_t Copy(const CachedTexture& t, const SDL_FRect& dst, Color mod);
    TTF_Font* Font(int sizePx, bool bold);
    // `key` is set to the texture's key in its cache.
    const CachedTexture* SpriteTexture(const std::string& sprite, int w, int h, std::string& key);
    const CachedTexture* TextTexture(const std::string& line, int sizePx, Color c, bool bold, std::string& key);
    std::optional<float> SpriteAspect(const std::string& sprite);
    SDL_Surface* LoadSpriteSurface(const std::string& sprite, int w, int h);
    struct SpriteFile {
        bool svg = false;
        std::string bytes;
        std::optional<ImageHeader::Size> size;  // as its header declares it
    };
    // The sprite's file once it is known safe to decode; nothing (with a warning) otherwise.
    std::optional<SpriteFile> ReadSprite(const std::string& sprite);
    std::vector<std::string> LayoutLines(const std::string& text, TTF_Font* font, float maxWidth, bool wrap);
    // A text's lines at the size it ends up drawn at (shrunk to fit), cached per text, size,
    // box and options.
    struct TextLayout {
        int size = 0;
        std::vector<std::string> lines;
        std::vector<int> widths;
        float skip = 0, lineHeight = 0;
    };
    const TextLayout* Layout(const TextDraw& t);
    // The screen rectangles (SDL's y down) of a layout's lines inside `rect` at `scale`.
    template <class Fn>
    void ForEachLine(const TextDraw& t, const TextLayout& l, float scale, Fn&& fn);
    int LineWidth(TTF_Font* font, const std::string& line);
    void FillRoundedRect(const SDL_FRect& box, float radiusPx, Color c);
    void FillSpans(const std::vector<SDL_Rect>& spans, Color c);
    bool Visible(float x0, float y0, float x1, float y1) const;
    RectF VisibleArea() const;
    bool DrawStraightSegment(Vector2 a, Vector2 b, float widthPx, Color c, bool roundCaps);
    void AddDiscSpans(Vector2 centre, float radius, std::vector<SDL_Rect>& spans) const;
    SDL_FRect ToSdl(const RectF& r) const { return {r.x, size_.y - (r.y + r.h), r.w, r.h}; }
    void WarnOnce(const std::string& line);

    SDL_Renderer* renderer_;
    Vector2 size_;
    std::function<void()> present_;
    std::optional<FontFiles> fonts_;
    bool ttfReady_ = false;
    LruCache<int, TTF_Font*> fontCache_;
    LruCache<std::string, CachedTexture> sprites_;
    LruCache<std::string, CachedTexture> texts_;
    std::unordered_map<std::string, std::optional<float>> aspects_;
    std::set<std::string> warned_;
    std::optional<SDL_Rect> clip_;  // as last set; none: the whole output
    bool clipApplied_ = true;  // whether the renderer has clip_ (see ApplyClip)
    // A clear not done yet: the first thing most frames draw is an opaque background over the
    // whole output, which makes the clear a wasted pass over every pixel.
    std::optional<Color> pendingClear_;
    void FlushClear();
    SDL_Surface* direct_ = nullptr;
    float transient_ = 1;
    bool warming_ = false;  // rasterize into the caches, copy nothing out
    bool frameLost_ = true;
    std::optional<SDL_Rect> presentDamage_;
    std::string fontData_[2];  // regular and bold font files, read once; fonts open from memory
    TextWork work_;
    std::unordered_map<std::string, TextLayout> layouts_;
    std::unordered_map<std::string, SDL_Rect> opaque_;  // by sprite key: its opaque middle
};
