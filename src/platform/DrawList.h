#pragma once
// One frame's drawing as a list of commands, kept from frame to frame so the renderer redraws
// only where the two lists differ: the damage. World::Render records into it and replays it on
// a RenderBackend, the whole list (scene loads, resizes, large changes) or only the commands
// touching the damaged rectangle, clipped to it, over the frame the backend kept.
#include <functional>
#include <string>
#include <vector>

#include "platform/DamageRegion.h"
#include "platform/Math.h"
#include "platform/RenderBackend.h"

struct DrawCommand {
    enum class Kind : unsigned char { Fill, Sprite, Text, Polyline };
    Kind kind = Kind::Fill;
    RectF rect;           // fill, sprite
    Color color;
    float radius = 0;     // fill corner; polyline width
    float dash = 0;
    bool flag = false;    // sprite: preserve aspect; polyline: round caps
    float transient = 1;  // a passing tween's scale (see RenderBackend::SetTransientScale)
    bool clipped = false;
    RectF clip;
    std::string sprite;
    TextDraw text;
    std::vector<Vector2> points;
    RectF bounds;  // every pixel it can touch, clip included (origin bottom-left)
    size_t hash = 0;  // of everything operator== compares: most unequal pairs differ here
    bool operator==(const DrawCommand& o) const;
};

class DrawList {
public:
    // Recording: the commands of one frame, in drawing order, on an output of `screen` pixels.
    // Commands that touch no pixel of it (scrolled out of sight, clipped away) are left out.
    void Begin(Color background, Vector2 screen);
    void SetClip(const RectF* clip);
    // The same for a clip whose content lies at `contentOrigin` (pixels): when only that has
    // moved since the last frame, by whole pixels, the kept pixels are moved with it and only
    // what they do not cover is drawn again (a scroll).
    void SetClip(const RectF& clip, Vector2 contentOrigin);
    void SetTransientScale(float s) { transient_ = s; }
    void Fill(RenderBackend& b, const RectF& r, Color c, float radius);
    void Sprite(RenderBackend& b, const std::string& sprite, const RectF& r, Color tint, bool keepAspect);
    void Text(RenderBackend& b, const TextDraw& t);
    void Polyline(RenderBackend& b, const std::vector<Vector2>& px, float width, Color c, float dash, bool roundCaps);

    // Draws the recorded frame on `b`: everything when `full`, else only what changed since
    // the previous recording drawn on the same backend. Returns the area redrawn in pixels.
    float Replay(RenderBackend& b, bool full);
    // Whether the last frame drawn whole was one opaque fill over everything else (the start-up
    // cover): the sprites and text it hid are then rasterized into the backend's caches by
    // WarmHidden, a few at a time while `more()` says there is time, so the frame that lifts
    // the cover draws from the caches. Returns whether any are left.
    bool HasHidden() const { return warmNext_ < hidden_.size(); }
    bool WarmHidden(RenderBackend& b, const std::function<bool()>& more);
    // Above this share of the screen a damaged frame is redrawn whole.
    static constexpr float kFullRedrawShare = 0.5f;
    // Beyond this many commands added and removed the two frames are not matched up further:
    // what lies between their common start and end is all taken as changed.
    static constexpr size_t kMaxEdits = 256;

private:
    void Push(DrawCommand c, RectF bounds);
    static void Draw(RenderBackend& b, const DrawCommand& c);
    void FindDamage(const RectF& screen);
    // The first command to draw in `area`: the last one that paints all of it opaque, or 0.
    // `covered` (when given) tells whether that command paints all of it (0 may be either).
    size_t FirstShown(const RectF& area, bool* covered = nullptr) const;
    void CollectHidden(const RectF& screen);
    struct ScrollClip {
        RectF clip;
        Vector2 origin;
    };
    struct Shift {
        RectF area;  // whole pixels
        RectF clip;
        float dy = 0;
        // The parts of `area`, whole columns of it, where moved content lies in either frame;
        // only these are moved: between them the area shows only what stays where it is.
        std::vector<RectF> columns;
    };
    // A clip of both frames whose content moved by whole pixels, if the backend can follow.
    bool FindShift(const RenderBackend& b, Shift& shift) const;
    // Takes the last frame's commands under the shifted clip to where the shift puts them, so
    // they pair up with this frame's.
    void ShiftBefore(const Shift& shift);
    void FindColumns(Shift& shift) const;
    // What the moved pixels cannot stand for: the uncovered strip and whatever else the
    // shifted area shows, in either frame, except where the moved content hides it.
    void AddShiftDamage(RenderBackend& b, const Shift& shift, const RectF& screen);
    std::vector<ScrollClip> clipsNow_, clipsBefore_;
    DamageRegion damage_;
    std::vector<bool> keptBefore_, keptNow_;
    std::vector<DrawCommand> now_, before_;
    std::vector<DrawCommand> hidden_;  // see WarmHidden
    size_t warmNext_ = 0;
    size_t count_ = 0;  // commands recorded this frame (now_ keeps its elements for reuse)
    size_t beforeCount_ = 0;
    Color background_{}, beforeBackground_{};
    bool clipped_ = false;
    RectF clip_;
    RectF screen_;
    float transient_ = 1;
    const RenderBackend* drawnOn_ = nullptr;
    Vector2 drawnSize_{};
};
