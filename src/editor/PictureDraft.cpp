/*
 * Builds a picture from taps on grid nodes and turns it into level JSON. Tap finds or adds a named
 * point, draws a one-line figure to it from the pencil's point and moves the pencil there.
 * picture_ and pencilBefore_ grow and shrink together, one entry per segment, which lets Undo put
 * the pencil back.
 */
#include "editor/PictureDraft.h"

#include <nlohmann/json.hpp>

#include "model/Difficulties.h"

std::string PictureDraft::PointName(int n) {
    static const std::string kLetters = "ABCDEFGHJKLMNPQRSTUVWXYZ";  // 24: no I, no O
    const int count = static_cast<int>(kLetters.size());
    // The letter repeats every 24 names and the number counts the full rounds: n = 23 gives Z, 24
    // gives A1, 49 gives B2.
    std::string name(1, kLetters[static_cast<size_t>(n % count)]);
    if (n >= count) name += std::to_string(n / count);
    return name;
}

int PictureDraft::Min() const { return DifficultyOf(range_).lowest; }
int PictureDraft::Max() const { return DifficultyOf(range_).highest; }

std::string PictureDraft::AreaSize(Level range) { return DifficultyOf(range).AreaSize(); }

const PictureDraft::Placed& PictureDraft::PointAt(int x, int y) {
    for (const Placed& p : points_)
        if (p.x == x && p.y == y) return p;
    // The name follows from the point count. Points are only ever removed from the end, so no two
    // share a name.
    points_.push_back({x, y, PointName(static_cast<int>(points_.size()))});
    return points_.back();
}

bool PictureDraft::Tap(int x, int y) {
    if (x < Min() || x > Max() || y < Min() || y > Max()) return false;
    if (pencil_ && points_[*pencil_].x == x && points_[*pencil_].y == y) return false;
    const Placed& to = PointAt(x, y);
    size_t toIndex = static_cast<size_t>(&to - points_.data());
    if (pencil_) {
        // Looked up only after PointAt, which may grow points_ and move its elements.
        const Placed& from = points_[*pencil_];
        Line line{{static_cast<float>(from.x), static_cast<float>(from.y)},
                  {static_cast<float>(to.x), static_cast<float>(to.y)}, from.name, to.name};
        picture_.push_back({colour_, {line}});
        // Remembers where the pencil was before this segment. The first tap of a run draws nothing
        // and adds no entry.
        pencilBefore_.push_back(pencil_);
    }
    pencil_ = toIndex;
    return true;
}

bool PictureDraft::Undo() {
    if (picture_.empty()) return false;
    picture_.pop_back();
    pencil_ = pencilBefore_.back();
    pencilBefore_.pop_back();
    // A point no segment uses any more goes (unless the pencil rests on it), so its name is
    // given again to the next new point.
    while (!points_.empty()) {
        const Placed& last = points_.back();
        bool used = pencil_ && *pencil_ == points_.size() - 1;
        for (const Figure& f : picture_)
            for (const Line& l : f.lines)
                used = used || l.nameA == last.name || l.nameB == last.name;
        // Stopping at the first point still in use keeps the indexes in pencil_ and pencilBefore_
        // valid.
        if (used) break;
        points_.pop_back();
    }
    return true;
}

std::optional<Vector2> PictureDraft::Pencil() const {
    if (!pencil_) return std::nullopt;
    return Vector2{static_cast<float>(points_[*pencil_].x), static_cast<float>(points_[*pencil_].y)};
}

std::string PictureDraft::ToLevelJson(const std::string& title) const {
    // The ordered type writes keys in the order they are added, so area_size and title come before
    // the tasks.
    nlohmann::ordered_json doc;
    doc["area_size"] = AreaSize(range_);
    doc["title"] = title;
    doc["tasks"] = nlohmann::ordered_json::array();
    for (const Figure& f : picture_)
        for (const Line& l : f.lines) {
            nlohmann::ordered_json task;
            task["color"] = std::string(kColorWords[static_cast<size_t>(f.colorIndex)]);
            task["points"] = nlohmann::ordered_json::array(
                {{{"name", l.nameA}, {"x", static_cast<int>(l.pointA.x)}, {"y", static_cast<int>(l.pointA.y)}},
                 {{"name", l.nameB}, {"x", static_cast<int>(l.pointB.x)}, {"y", static_cast<int>(l.pointB.y)}}});
            doc["tasks"].push_back(task);
        }
    return doc.dump(2) + "\n";
}
