#include "platform/DrawList.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <string_view>

#include "platform/SequenceDiff.h"

namespace {
RectF Grow(const RectF& r, float by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }
bool Empty(const RectF& r) { return r.w <= 0 || r.h <= 0; }
RectF Intersect(const RectF& a, const RectF& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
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
// Of the fields operator== compares for the command's kind.
struct Hasher {
    size_t h = 0x9e3779b97f4a7c15ull;
    void Mix(size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); }
    void Add(float f) { Mix(std::bit_cast<std::uint32_t>(f)); }
    void Add(const RectF& r) { Add(r.x), Add(r.y), Add(r.w), Add(r.h); }
    void Add(Color c) { Mix(static_cast<size_t>(c.r) | c.g << 8 | c.b << 16 | static_cast<size_t>(c.a) << 24); }
    void Add(const std::string& s) { Mix(std::hash<std::string_view>{}(s)); }
};
size_t HashOf(const DrawCommand& c) {
    Hasher h;
    h.Mix(static_cast<size_t>(c.kind) | static_cast<size_t>(c.flag) << 8 | static_cast<size_t>(c.clipped) << 9);
    h.Add(c.color), h.Add(c.radius), h.Add(c.dash), h.Add(c.transient);
    if (c.clipped) h.Add(c.clip);
    switch (c.kind) {
        case DrawCommand::Kind::Fill: h.Add(c.rect); break;
        case DrawCommand::Kind::Sprite: h.Add(c.rect), h.Add(c.sprite); break;
        case DrawCommand::Kind::Text:
            h.Add(c.text.text), h.Add(c.text.sizePx), h.Add(c.text.color), h.Add(c.text.rect);
            h.Mix(static_cast<size_t>(c.text.align) | static_cast<size_t>(c.text.valign) << 4 |
                  static_cast<size_t>(c.text.bold) << 8 | static_cast<size_t>(c.text.wrap) << 9 |
                  static_cast<size_t>(c.text.shrinkToFit) << 10);
            break;
        case DrawCommand::Kind::Polyline:
            for (const Vector2& p : c.points) h.Add(p.x), h.Add(p.y);
            break;
    }
    return h.h;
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

void DrawList::Begin(Color background, Vector2 screen) {
    count_ = 0;
    clipsNow_.clear();
    screen_ = {0, 0, screen.x, screen.y};
    background_ = background;
    clipped_ = false;
    transient_ = 1;
}

void DrawList::SetClip(const RectF* clip) {
    clipped_ = clip != nullptr;
    if (clip) clip_ = *clip;
}

void DrawList::SetClip(const RectF& clip, Vector2 contentOrigin) {
    SetClip(&clip);
    clipsNow_.push_back({clip, contentOrigin});
}

bool DrawList::FindShift(const RenderBackend& b, Shift& shift) const {
    if (!b.CanMovePixels()) return false;
    float best = 0;
    for (const ScrollClip& now : clipsNow_)
        for (const ScrollClip& before : clipsBefore_) {
            if (!SameRect(now.clip, before.clip) || now.origin.x != before.origin.x) continue;
            const float dy = now.origin.y - before.origin.y;
            const RectF area = Intersect(PixelAligned(now.clip), screen_);
            // Only a move by whole pixels keeps every pixel as a fresh drawing would make it.
            if (dy == 0 || dy != std::round(dy) || std::fabs(dy) >= area.h || area.w * area.h <= best) continue;
            best = area.w * area.h;
            shift = {area, now.clip, dy, {}};
        }
    return best > 0;
}

namespace {
bool UnderClip(const DrawCommand& c, const RectF& clip) { return c.clipped && SameRect(c.clip, clip); }
bool Contains(const RectF& outer, const RectF& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}
// Looks the same wherever it is moved to up or down inside `area`: nothing at all, or one
// opaque colour over whole columns of it (the squared paper's upright lines behind a list).
bool SameAllOver(const DrawCommand& c, const RectF& area) {
    if (c.kind != DrawCommand::Kind::Fill || c.transient != 1) return false;
    if (c.color.a == 0) return true;
    const RectF columns{c.rect.x, area.y, c.rect.w, area.h};
    return c.color.a == 255 && c.radius <= 0.5f && Contains(c.rect, columns) &&
           (!c.clipped || Contains(PixelAligned(c.clip), columns));
}
}  // namespace

void DrawList::FindColumns(Shift& shift) const {
    // Before the last frame's commands are shifted: where they were counts as much as where they go.
    std::vector<std::pair<float, float>> spans;
    auto note = [&](const DrawCommand& c) {
        if (!UnderClip(c, shift.clip)) return;
        const RectF in = Intersect(c.bounds, shift.area);
        if (!Empty(in)) spans.emplace_back(std::floor(in.x), std::ceil(in.x + in.w));
    };
    for (size_t i = 0; i < count_; ++i) note(now_[i]);
    for (size_t i = 0; i < beforeCount_; ++i) note(before_[i]);
    std::sort(spans.begin(), spans.end());
    shift.columns.clear();
    for (const auto& [x0, x1] : spans) {
        if (!shift.columns.empty() && x0 <= shift.columns.back().x + shift.columns.back().w)
            shift.columns.back().w = std::max(shift.columns.back().w, x1 - shift.columns.back().x);
        else
            shift.columns.push_back({x0, shift.area.y, x1 - x0, shift.area.h});
    }
}

void DrawList::ShiftBefore(const Shift& shift) {
    for (size_t i = 0; i < beforeCount_; ++i) {
        DrawCommand& c = before_[i];
        if (!UnderClip(c, shift.clip)) continue;
        c.rect.y += shift.dy;
        c.text.rect.y += shift.dy;
        for (Vector2& p : c.points) p.y += shift.dy;
        c.bounds = Intersect({c.bounds.x, c.bounds.y + shift.dy, c.bounds.w, c.bounds.h}, shift.area);
        c.hash = HashOf(c);
    }
}

namespace {
// Whole pixels of `r`: the part of it a pixel-exact cover can claim.
RectF InnerPixels(const RectF& r) {
    const float x0 = std::ceil(r.x), y0 = std::ceil(r.y);
    return {x0, y0, std::max(0.0f, std::floor(r.x + r.w) - x0), std::max(0.0f, std::floor(r.y + r.h) - y0)};
}
// `r` less every rectangle of `cover` from `from` on, as rectangles.
void Subtract(const RectF& r, const std::vector<RectF>& cover, size_t from, std::vector<RectF>& out) {
    if (Empty(r)) return;
    for (size_t i = from; i < cover.size(); ++i) {
        const RectF& c = cover[i];
        if (Empty(Intersect(r, c))) continue;
        const float top = r.y + r.h, ctop = c.y + c.h, right = r.x + r.w, cright = c.x + c.w;
        Subtract({r.x, r.y, r.w, c.y - r.y}, cover, i + 1, out);                       // below it
        Subtract({r.x, ctop, r.w, top - ctop}, cover, i + 1, out);                      // above it
        const float y0 = std::max(r.y, c.y), y1 = std::min(top, ctop);
        Subtract({r.x, y0, c.x - r.x, y1 - y0}, cover, i + 1, out);                     // left of it
        Subtract({cright, y0, right - cright, y1 - y0}, cover, i + 1, out);             // right of it
        return;
    }
    out.push_back(r);
}
}  // namespace

void DrawList::AddShiftDamage(RenderBackend& b, const Shift& shift, const RectF& screen) {
    const RectF& a = shift.area;
    // The strip the moved pixels left: at the bottom when they went up.
    for (const RectF& column : shift.columns) {
        if (shift.dy > 0) damage_.Add({column.x, a.y, column.w, shift.dy}, screen);
        else damage_.Add({column.x, a.y + a.h + shift.dy, column.w, -shift.dy}, screen);
    }
    // What lies under the moved content shows only where that content lets it through: the
    // squared paper behind a list of opaque cards, between the cards.
    std::vector<RectF> cover;
    size_t firstNow = count_, firstBefore = beforeCount_;
    for (size_t i = 0; i < count_; ++i) {
        const DrawCommand& c = now_[i];
        if (!UnderClip(c, shift.clip)) continue;
        firstNow = std::min(firstNow, i);
        if (c.transient != 1) continue;
        RectF opaque;
        if (c.kind == DrawCommand::Kind::Sprite) opaque = b.OpaqueInside(c.sprite, c.rect, c.color, c.flag);
        else if (c.kind == DrawCommand::Kind::Fill && c.color.a == 255) opaque = Grow(c.rect, -c.radius);
        opaque = Intersect(InnerPixels(opaque), a);
        if (!Empty(opaque)) cover.push_back(opaque);
    }
    for (size_t i = 0; i < beforeCount_ && firstBefore == beforeCount_; ++i)
        if (UnderClip(before_[i], shift.clip)) firstBefore = i;
    std::vector<RectF> parts;
    auto add = [&](const RectF& whole, bool below) {
        for (const RectF& column : shift.columns) {
            const RectF r = Intersect(whole, column);
            if (Empty(r)) continue;
            if (!below) {
                damage_.Add(r, screen);
                continue;
            }
            parts.clear();
            Subtract(r, cover, 0, parts);
            for (const RectF& part : parts) damage_.Add(part, screen);
        }
    };
    for (size_t i = 0; i < count_; ++i)
        if (const DrawCommand& c = now_[i]; !UnderClip(c, shift.clip) && !SameAllOver(c, a))
            add(Intersect(c.bounds, a), i < firstNow);
    for (size_t i = 0; i < beforeCount_; ++i)
        if (const DrawCommand& c = before_[i]; !UnderClip(c, shift.clip) && !SameAllOver(c, a))
            add(Intersect({c.bounds.x, c.bounds.y + shift.dy, c.bounds.w, c.bounds.h}, a), i < firstBefore);
}

void DrawList::Push(DrawCommand c, RectF bounds) {
    c.transient = transient_;
    c.clipped = clipped_;
    c.clip = clip_;
    // A pixel of margin: the rasterizers round to pixel centres and smooth edges.
    c.bounds = Intersect(Grow(bounds, 1), screen_);
    if (clipped_) c.bounds = Intersect(c.bounds, PixelAligned(clip_));
    // Nothing of it shows, now or in a damaged redraw: the collection scrolls thousands of
    // lines out of sight.
    if (Empty(c.bounds)) return;
    c.hash = HashOf(c);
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
    float x0 = px[0].x, x1 = px[0].x, y0 = px[0].y, y1 = px[0].y;
    for (const Vector2& p : px) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    // Half the width on either side, as much again for square ends and mitred corners.
    const RectF bounds = Grow({x0, y0, x1 - x0, y1 - y0}, width + 1);
    // Out of sight it is left out before its points are copied (as Push would leave it out).
    RectF shown = Intersect(Grow(bounds, 1), screen_);
    if (clipped_) shown = Intersect(shown, PixelAligned(clip_));
    if (Empty(shown)) return;
    DrawCommand d;
    d.kind = DrawCommand::Kind::Polyline;
    d.points = px, d.radius = width, d.color = c, d.dash = dash, d.flag = roundCaps;
    Push(std::move(d), bounds);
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

// The commands of this frame and the last that do not pair up, in order, with an equal one of
// the other frame: outside their rectangles every pixel is drawn by the same commands in the
// same order as last time, so it is already right.
void DrawList::FindDamage(const RectF& screen) {
    damage_.Clear();
    auto same = [&](size_t i, size_t j) { return before_[i].hash == now_[j].hash && before_[i] == now_[j]; };
    size_t head = 0, tail = 0;
    while (head < count_ && head < beforeCount_ && same(head, head)) ++head;
    while (tail < count_ - head && tail < beforeCount_ - head && same(beforeCount_ - 1 - tail, count_ - 1 - tail)) ++tail;
    const size_t nBefore = beforeCount_ - head - tail, nNow = count_ - head - tail;
    const bool aligned = sequence_diff::Align(
        nBefore, nNow, [&](size_t i, size_t j) { return same(head + i, head + j); }, kMaxEdits, keptBefore_, keptNow_);
    const float limit = kFullRedrawShare * screen.w * screen.h;
    for (size_t i = 0; i < nBefore && damage_.Area() <= limit; ++i)
        if (!aligned || !keptBefore_[i]) damage_.Add(before_[head + i].bounds, screen);
    for (size_t j = 0; j < nNow && damage_.Area() <= limit; ++j)
        if (!aligned || !keptNow_[j]) damage_.Add(now_[head + j].bounds, screen);
}

size_t DrawList::FirstShown(const RectF& area, bool* covered) const {
    // Two pixels of margin: a renderer may truncate a fill's fractional edges.
    constexpr float m = 2;
    if (covered) *covered = false;
    for (size_t i = count_; i-- > 0;) {
        const DrawCommand& c = now_[i];
        if (c.kind == DrawCommand::Kind::Fill && c.color.a == 255 && c.radius <= 0.5f && c.transient == 1 && !c.clipped &&
            c.rect.x <= area.x - m && c.rect.y <= area.y - m && c.rect.x + c.rect.w >= area.x + area.w + m &&
            c.rect.y + c.rect.h >= area.y + area.h + m) {
            if (covered) *covered = true;
            return i;
        }
    }
    return 0;
}

void DrawList::CollectHidden(const RectF& screen) {
    hidden_.clear(), warmNext_ = 0;
    const size_t first = FirstShown(screen);
    if (first == 0 || first + 1 != count_) return;  // not one cover over all
    for (size_t i = 0; i < first; ++i)
        if ((now_[i].kind == DrawCommand::Kind::Sprite || now_[i].kind == DrawCommand::Kind::Text) && now_[i].color.a > 0)
            hidden_.push_back(now_[i]);
}

bool DrawList::WarmHidden(RenderBackend& b, const std::function<bool()>& more) {
    while (warmNext_ < hidden_.size() && more()) {
        const DrawCommand& c = hidden_[warmNext_++];
        if (c.transient != 1) b.SetTransientScale(c.transient);
        if (c.kind == DrawCommand::Kind::Sprite) b.WarmSprite(c.sprite, c.rect, c.flag);
        else b.WarmText(c.text);
        if (c.transient != 1) b.SetTransientScale(1);
    }
    if (warmNext_ >= hidden_.size()) hidden_.clear(), warmNext_ = 0;
    return HasHidden();
}

float DrawList::Replay(RenderBackend& b, bool full) {
    const Vector2 size = b.OutputSize();
    const RectF screen{0, 0, size.x, size.y};
    const bool lost = b.TakeFrameLost();
    full = full || lost || drawnOn_ != &b || !(drawnSize_ == size) || !(background_ == beforeBackground_) || background_.a != 255;
    Shift shift;
    bool shifted = false;
    if (!full) {
        shifted = FindShift(b, shift);
        if (shifted) FindColumns(shift), ShiftBefore(shift);
        damage_.SetMaxRects(shifted ? DamageRegion::kMaxRectsMoved : DamageRegion::kMaxRects);
        FindDamage(screen);
        if (shifted) AddShiftDamage(b, shift, screen);
        full = damage_.Area() > kFullRedrawShare * size.x * size.y;
    }
    if (full || !damage_.Rects().empty()) CollectHidden(screen);
    float drawn = 0;
    if (full) {
        b.Clear(background_);
        // What lies wholly under a later opaque fill is not drawn at all.
        const size_t first = FirstShown(screen);
        for (size_t i = first; i < count_; ++i) {
            const DrawCommand& c = now_[i];
            b.SetClip(c.clipped ? &c.clip : nullptr);
            Draw(b, c);
        }
        b.SetClip(nullptr);
        drawn = size.x * size.y;
        b.DamageDrawn(screen);
    } else {
        if (shifted) for (const RectF& column : shift.columns) b.MovePixels(column, shift.dy);
        // The frame the backend kept is right outside the damage: clear and redraw inside it.
        for (const RectF& damage : damage_.Rects()) {
            b.SetClip(&damage);
            // Under an opaque fill over all of it (the squared paper) the background would only
            // be painted over.
            bool covered = false;
            const size_t first = FirstShown(damage, &covered);
            if (!covered) b.FillRect(damage, background_, 0);
            for (size_t i = first; i < count_; ++i) {
                const DrawCommand& c = now_[i];
                if (Empty(Intersect(c.bounds, damage))) continue;
                const RectF clip = c.clipped ? Intersect(PixelAligned(c.clip), damage) : damage;
                b.SetClip(&clip);
                Draw(b, c);
            }
            b.SetClip(nullptr);
            drawn += damage.w * damage.h;
            b.DamageDrawn(damage);
        }
    }
    std::swap(now_, before_);
    std::swap(clipsNow_, clipsBefore_);
    beforeCount_ = count_;
    beforeBackground_ = background_;
    drawnOn_ = &b;
    drawnSize_ = size;
    return drawn;
}
