#include "platform/DrawList.h"

#include <algorithm>
#include <cmath>

namespace {
RectF Grow(const RectF& r, float by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }
bool Empty(const RectF& r) { return r.w <= 0 || r.h <= 0; }
RectF Intersect(const RectF& a, const RectF& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
RectF Union(const RectF& a, const RectF& b) {
    if (Empty(a)) return b;
    if (Empty(b)) return a;
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}
bool SameRect(const RectF& a, const RectF& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool SameText(const TextDraw& a, const TextDraw& b) {
    return a.text == b.text && a.sizePx == b.sizePx && a.color == b.color && SameRect(a.rect, b.rect) && a.align == b.align &&
           a.valign == b.valign && a.bold == b.bold && a.wrap == b.wrap && a.shrinkToFit == b.shrinkToFit;
}
// Whole pixels covering `r`: the damage is cleared and clipped on pixel edges, so a pixel is
// either redrawn completely or left as it was.
RectF PixelAligned(const RectF& r) {
    const float x0 = std::floor(r.x), y0 = std::floor(r.y);
    return {x0, y0, std::ceil(r.x + r.w) - x0, std::ceil(r.y + r.h) - y0};
}
}  // namespace

bool DrawCommand::operator==(const DrawCommand& o) const {
    if (kind != o.kind || !(color == o.color) || radius != o.radius || dash != o.dash || flag != o.flag ||
        transient != o.transient || clipped != o.clipped || (clipped && !SameRect(clip, o.clip)))
        return false;
    switch (kind) {
        case Kind::Fill: return SameRect(rect, o.rect);
        case Kind::Sprite: return SameRect(rect, o.rect) && sprite == o.sprite;
        case Kind::Text: return SameText(text, o.text);
        case Kind::Polyline: return points == o.points;
    }
    return false;
}

void DrawList::Begin(Color background) {
    count_ = 0;
    background_ = background;
    clipped_ = false;
    transient_ = 1;
}

void DrawList::SetClip(const RectF* clip) {
    clipped_ = clip != nullptr;
    if (clip) clip_ = *clip;
}

void DrawList::Push(DrawCommand c, RectF bounds) {
    c.transient = transient_;
    c.clipped = clipped_;
    c.clip = clip_;
    // A pixel of margin: the rasterizers round to pixel centres and smooth edges.
    c.bounds = Grow(bounds, 1);
    if (clipped_) c.bounds = Intersect(c.bounds, PixelAligned(clip_));
    if (count_ < now_.size()) now_[count_] = std::move(c);
    else now_.push_back(std::move(c));
    ++count_;
}

void DrawList::Fill(RenderBackend&, const RectF& r, Color c, float radius) {
    DrawCommand d;
    d.kind = DrawCommand::Kind::Fill;
    d.rect = r, d.color = c, d.radius = radius;
    Push(std::move(d), r);
}

void DrawList::Sprite(RenderBackend&, const std::string& sprite, const RectF& r, Color tint, bool keepAspect) {
    DrawCommand d;
    d.kind = DrawCommand::Kind::Sprite;
    d.rect = r, d.color = tint, d.flag = keepAspect, d.sprite = sprite;
    Push(std::move(d), r);  // an aspect-kept picture lies inside its rectangle
}

void DrawList::Text(RenderBackend& b, const TextDraw& t) {
    DrawCommand d;
    d.kind = DrawCommand::Kind::Text;
    d.text = t, d.color = t.color;
    b.SetTransientScale(transient_);
    const RectF bounds = b.TextBounds(t);
    b.SetTransientScale(1);
    Push(std::move(d), bounds);
}

void DrawList::Polyline(RenderBackend&, const std::vector<Vector2>& px, float width, Color c, float dash, bool roundCaps) {
    if (px.empty()) return;
    DrawCommand d;
    d.kind = DrawCommand::Kind::Polyline;
    d.points = px, d.radius = width, d.color = c, d.dash = dash, d.flag = roundCaps;
    float x0 = px[0].x, x1 = px[0].x, y0 = px[0].y, y1 = px[0].y;
    for (const Vector2& p : px) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    // Half the width on either side, as much again for square ends and mitred corners.
    Push(std::move(d), Grow({x0, y0, x1 - x0, y1 - y0}, width + 1));
}

void DrawList::Draw(RenderBackend& b, const DrawCommand& c) {
    if (c.transient != 1) b.SetTransientScale(c.transient);
    switch (c.kind) {
        case DrawCommand::Kind::Fill: b.FillRect(c.rect, c.color, c.radius); break;
        case DrawCommand::Kind::Sprite: b.DrawSprite(c.sprite, c.rect, c.color, c.flag); break;
        case DrawCommand::Kind::Text: b.DrawText(c.text); break;
        case DrawCommand::Kind::Polyline: b.DrawPolyline(c.points, c.radius, c.color, c.dash, c.flag); break;
    }
    if (c.transient != 1) b.SetTransientScale(1);
}

float DrawList::Replay(RenderBackend& b, bool full) {
    const Vector2 size = b.OutputSize();
    const RectF screen{0, 0, size.x, size.y};
    RectF damage;
    const bool lost = b.TakeFrameLost();
    full = full || lost || drawnOn_ != &b || !(drawnSize_ == size) || !(background_ == beforeBackground_) || background_.a != 255;
    if (!full) {
        const size_t n = std::max(count_, beforeCount_);
        for (size_t i = 0; i < n; ++i) {
            const bool inNow = i < count_, inBefore = i < beforeCount_;
            if (inNow && inBefore && now_[i] == before_[i]) continue;
            if (inNow) damage = Union(damage, now_[i].bounds);
            if (inBefore) damage = Union(damage, before_[i].bounds);
        }
        damage = Intersect(PixelAligned(damage), screen);
        full = damage.w * damage.h > kFullRedrawShare * size.x * size.y;
    }
    float drawn = 0;
    if (full) {
        b.Clear(background_);
        for (size_t i = 0; i < count_; ++i) {
            const DrawCommand& c = now_[i];
            b.SetClip(c.clipped ? &c.clip : nullptr);
            Draw(b, c);
        }
        b.SetClip(nullptr);
        drawn = size.x * size.y;
        b.DamageDrawn(screen);
    } else if (!Empty(damage)) {
        // The frame the backend kept is right outside the damage: clear and redraw inside it.
        b.SetClip(&damage);
        b.FillRect(damage, background_, 0);
        for (size_t i = 0; i < count_; ++i) {
            const DrawCommand& c = now_[i];
            if (Empty(Intersect(c.bounds, damage))) continue;
            const RectF clip = c.clipped ? Intersect(PixelAligned(c.clip), damage) : damage;
            b.SetClip(&clip);
            Draw(b, c);
        }
        b.SetClip(nullptr);
        drawn = damage.w * damage.h;
        b.DamageDrawn(damage);
    }
    std::swap(now_, before_);
    beforeCount_ = count_;
    beforeBackground_ = background_;
    drawnOn_ = &b;
    drawnSize_ = size;
    return drawn;
}
