#pragma once
// The SDL renderer drawing into a memory surface instead of a window: the headless mode, the
// screenshot tests and the benchmarks use it. Exposes no SDL types, so its users need no SDL.
#include <memory>
#include <string>

#include "platform/RenderBackend.h"

class SoftwareRenderBackend : public RenderBackend {
public:
    // Returns nullptr (and a reason) when the surface cannot be made.
    static std::unique_ptr<SoftwareRenderBackend> Create(Vector2 size, std::string* error = nullptr);
    ~SoftwareRenderBackend() override;

    // Colour of one pixel of the last frame; x, y from the top-left as in a PNG.
    Color PixelAt(int x, int y) const;
    bool HasFont() const;
    // The first pixel (x + y * width) where the two last frames differ, or -1 when they match.
    long FirstDifference(const SoftwareRenderBackend& other) const;
    size_t CachedTextures() const;  // sprite and text textures held now
    size_t CachedTextureBytes() const;
    // Text work so far: font files read, fonts opened, lines rasterized, layouts worked out.
    int FontFileReads() const;
    int FontOpens() const;
    int TextRasterizations() const;
    int TextLayouts() const;

    Vector2 OutputSize() const override;
    void Clear(Color c) override;
    void FillRect(const RectF& px, Color c, float cornerRadiusPx = 0) override;
    void DrawSprite(const std::string& sprite, const RectF& px, Color tint, bool preserveAspect) override;
    void DrawText(const TextDraw& t) override;
    Vector2 MeasureText(const std::string& text, float sizePx, bool bold) override;
    void DrawPolyline(const std::vector<Vector2>& px, float widthPx, Color c, float dashPx, bool roundCaps) override;
    void SetClip(const RectF* px) override;
    void SetTransientScale(float scale) override;
    RectF TextBounds(const TextDraw& t) override;
    void WarmSprite(const std::string& sprite, const RectF& px, bool preserveAspect) override;
    void WarmText(const TextDraw& t) override;
    bool TakeFrameLost() override;
    bool CanMovePixels() const override { return true; }
    void MovePixels(const RectF& px, float dy) override;
    RectF OpaqueInside(const std::string& sprite, const RectF& px, Color tint, bool preserveAspect) override;
    void Present() override;
    bool SavePng(const std::string& path) override;

private:
    struct Impl;
    explicit SoftwareRenderBackend(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};
