#pragma once
// The handful of drawing calls the scene renderer needs; the SDL backend implements them for a
// window and for the headless software surface. Coordinates are pixels, origin bottom-left.
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/TextLabel.h"

struct TextDraw {
    std::string text;
    float sizePx = 16;
    Color color;
    RectF rect;  // pixels
    TextAlign align = TextAlign::Center;
    TextVAlign valign = TextVAlign::Middle;
    bool bold = false;
    bool wrap = false;
    bool shrinkToFit = true;
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual Vector2 OutputSize() const = 0;
    virtual void Clear(Color c) = 0;
    virtual void FillRect(const RectF& px, Color c, float cornerRadiusPx = 0) = 0;
    // `sprite` is a resource path without extension (e.g. "sprites/check").
    virtual void DrawSprite(const std::string& sprite, const RectF& px, Color tint, bool preserveAspect) = 0;
    virtual void DrawText(const TextDraw& t) = 0;
    // Width and height in pixels of one line of text.
    virtual Vector2 MeasureText(const std::string& text, float sizePx, bool bold) = 0;
    // A thick polyline; dashed when dashPx > 0 (dash and gap of that length).
    virtual void DrawPolyline(const std::vector<Vector2>& px, float widthPx, Color c, float dashPx, bool roundCaps) = 0;
    virtual void SetClip(const RectF* px) = 0;
    // The sprites and text drawn next are shown `scale` times the size they are laid out and
    // rasterized at (a passing tween's scale), so a pulse reuses one cached picture. 1: none.
    virtual void SetTransientScale(float scale) { (void)scale; }
    // Every pixel DrawText would touch (origin bottom-left), for the damage of a frame. By
    // default a generous box around the text's rectangle.
    virtual RectF TextBounds(const TextDraw& t) {
        const float m = t.sizePx * 2;
        return {t.rect.x - m, t.rect.y - m, t.rect.w + 2 * m, t.rect.h + 2 * m};
    }
    // True once after the pixels of the kept frame were lost (a new or reset target): the next
    // frame is then drawn whole.
    virtual bool TakeFrameLost() { return false; }
    // The part of the output the frame being drawn changed (origin bottom-left), so Present
    // can show only that much.
    virtual void DamageDrawn(const RectF& px) { (void)px; }
    // Fill the caches DrawSprite and DrawText would use, drawing nothing: for pictures hidden
    // now and shown soon (the menu under the start-up cover), so that frame is not late.
    virtual void WarmSprite(const std::string& sprite, const RectF& px, bool preserveAspect) {
        (void)sprite, (void)px, (void)preserveAspect;
    }
    virtual void WarmText(const TextDraw& t) { (void)t; }
    // Moves the kept frame's pixels inside `px` (whole pixels, origin bottom-left) up by `dy`
    // whole pixels (down when negative); what leaves `px` is dropped, what it uncovers keeps
    // its old pixels until drawn over. A backend that cannot says so and moves nothing.
    virtual bool CanMovePixels() const { return false; }
    // A rectangle DrawSprite with these arguments covers with fully opaque pixels (origin
    // bottom-left); empty when the backend cannot tell.
    virtual RectF OpaqueInside(const std::string& sprite, const RectF& px, Color tint, bool preserveAspect) {
        (void)sprite, (void)px, (void)tint, (void)preserveAspect;
        return {};
    }
    virtual void MovePixels(const RectF& px, float dy) { (void)px, (void)dy; }
    virtual void Present() = 0;
    virtual bool SavePng(const std::string& path) = 0;
};

// A backend that draws nothing; for tests that only step frames.
class NullRenderBackend : public RenderBackend {
public:
    explicit NullRenderBackend(Vector2 size = {540, 960}) : size_(size) {}
    Vector2 OutputSize() const override { return size_; }
    void Clear(Color) override {}
    void FillRect(const RectF&, Color, float) override {}
    void DrawSprite(const std::string&, const RectF&, Color, bool) override {}
    void DrawText(const TextDraw&) override {}
    Vector2 MeasureText(const std::string& text, float sizePx, bool) override {
        return {static_cast<float>(text.size()) * sizePx * 0.5f, sizePx};
    }
    void DrawPolyline(const std::vector<Vector2>&, float, Color, float, bool) override {}
    void SetClip(const RectF*) override {}
    void Present() override {}
    bool SavePng(const std::string&) override { return false; }

private:
    Vector2 size_;
};
