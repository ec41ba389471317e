/*
 * Finds, checks, saves, names and deletes the picture files of the data folder. List passes each
 * path through Read, which loads the text, and Check, which parses it and fills an OwnPicture with
 * either ok or a reason. A reason is kept twice, as English text for the log and as a key with
 * arguments for the screen. No list is cached here: After and DefaultTitle work on the one the
 * caller hands in.
 */
#include "editor/OwnPictures.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "content/LevelFileReader.h"
#include "model/Difficulties.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/UserFolders.h"

namespace fs = std::filesystem;

namespace {
// The difficulty whose range a picture file names ("0..5"), or null.
const DifficultyRow* RowOfArea(const std::string& area) {
    // The text must match exactly: "0..5" finds its row, "0 .. 5" does not.
    for (const DifficultyRow& row : Difficulties::All())
        if (row.AreaSize() == area) return &row;
    return nullptr;
}

// "0..5, 0..10 or -5..5" ("0..5, 0..10, -5..5" with `last` ", ", for texts in other languages)
std::string KnownAreas(const char* last = " or ") {
    const auto& rows = Difficulties::All();
    std::string text;
    for (size_t i = 0; i < rows.size(); ++i) {
        // The separator goes before each entry but the first; with three rows, i = 1 gets a comma
        // and i = 2 gets `last`.
        if (i > 0) text += i + 1 == rows.size() ? last : ", ";
        text += rows[i].AreaSize();
    }
    return text;
}
}  // namespace

std::string OwnPictures::Folder() {
    fs::path dir = fs::path(Device::PersistentDataPath()) / "pictures";
    std::error_code ec;
    // With an error code the call does not throw; the path is returned even when the folder could
    // not be made.
    fs::create_directories(dir, ec);
    return dir.string();
}

OwnPicture OwnPictures::Check(const std::string& text, const std::string& file) {
    OwnPicture p;
    p.file = file;
    std::string area, error;
    if (!LevelFileReader::Read(text, p.picture, p.title, area, error)) {
        // Whatever was read before the error is dropped, so a broken file carries no partial
        // picture.
        p.picture.clear();
        p.reason = error;
        p.reasonKey = "reasonFormat", p.reasonArgs = {error};
    } else if (p.picture.empty()) {
        p.reason = "it has no lines";
        p.reasonKey = "reasonNoLines";
    } else if (const DifficultyRow* row = RowOfArea(area); !row) {
        p.reason = "unknown area_size \"" + area + "\" (expected " + KnownAreas() + ")";
        p.reasonKey = "reasonArea", p.reasonArgs = {area, KnownAreas(", ")};
    } else {
        p.range = row->level;
        // Both bounds belong to the range: for 0..5 the point (5; 0) passes and (6; 0) does not.
        // Only the first point outside is reported, since later ones find the reason already
        // filled.
        const auto lo = static_cast<float>(row->lowest), hi = static_cast<float>(row->highest);
        for (const Figure& f : p.picture)
            for (const Line& l : f.lines)
                for (Vector2 v : {l.pointA, l.pointB})
                    if (p.reason.empty() && (v.x < lo || v.x > hi || v.y < lo || v.y > hi)) {
                        const std::string x = std::to_string(static_cast<int>(v.x)), y = std::to_string(static_cast<int>(v.y));
                        p.reason = "point (" + x + "; " + y + ") is outside " + area;
                        p.reasonKey = "reasonOutside", p.reasonArgs = {x, y, area};
                    }
        p.ok = p.reason.empty();
    }
    // Broken files get a name too, so the list can show them: pictures/boat.json without a title
    // becomes "boat".
    if (p.title.empty()) p.title = fs::path(file).stem().string();
    return p;
}

std::vector<OwnPicture> OwnPictures::List() {
    std::vector<std::string> files;
    std::error_code ec;
    // If the folder cannot be opened, ec takes the error and the loop runs zero times.
    for (const auto& entry : fs::directory_iterator(Folder(), ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == ".json") files.push_back(entry.path().string());
    // Directory order is unspecified; sorting keeps the list, and with it the picture After picks
    // next, the same from one call to the next.
    std::sort(files.begin(), files.end());
    std::vector<OwnPicture> out;
    for (const std::string& f : files) {
        OwnPicture p = Read(f);
        if (!p.ok) Log::Warning("My pictures: " + f + " cannot be played: " + p.reason);
        out.push_back(std::move(p));
    }
    return out;
}

OwnPicture OwnPictures::Read(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // A failed open leaves `in` in a failed state, which is still seen here after the copy. An
    // empty file is no read failure and goes on to Check.
    if (!in) return OwnPicture{file, fs::path(file).stem().string(), Level::Easy, {}, false, "cannot be read", "reasonUnreadable", {}};
    return Check(text.str(), file);
}

std::string OwnPictures::After(const std::vector<OwnPicture>& pictures, const std::string& file) {
    auto at = std::find_if(pictures.begin(), pictures.end(), [&](const OwnPicture& p) { return p.file == file; });
    // The search begins one past `file`, or at 0 when it is not listed. With three pictures and
    // `file` at index 2, start is 3 and the indexes tried are 0, 1, 2, so `file` itself comes
    // last.
    const size_t start = at == pictures.end() ? 0 : static_cast<size_t>(at - pictures.begin()) + 1;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const OwnPicture& p = pictures[(start + i) % pictures.size()];
        if (p.ok) return p.file;
    }
    return file;
}

std::string OwnPictures::Save(const std::string& title, const std::string& json) {
    std::string path = UserFolders::ClaimNewFile(Folder(), UserFolders::SafeStem(title), ".json");
    if (path.empty()) return {};
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << json;
    // Closing writes out the buffer, so a full disk shows in the stream's state before the path is
    // returned.
    out.close();
    if (!out) {
        std::error_code ec;
        // A half-written file would otherwise turn up in List as a broken picture.
        fs::remove(path, ec);
        return {};
    }
    return path;
}

std::string OwnPictures::DefaultTitle(const std::vector<OwnPicture>& pictures, const std::string& pattern) {
    std::set<std::string> taken;
    for (const OwnPicture& p : pictures) taken.insert(p.title);
    // Ends at the first free number: with "My picture 1" and "My picture 3" taken, n = 1 is
    // refused and n = 2 is returned.
    for (int n = 1;; ++n) {
        std::string title = pattern;
        size_t at = title.find("{0}");
        if (at != std::string::npos) title.replace(at, 3, std::to_string(n));
        else (title += ' ') += std::to_string(n);
        if (!taken.count(title)) return title;
    }
}

bool OwnPictures::Delete(const std::string& file) {
    std::error_code ec;
    if (fs::path(file).parent_path() != fs::path(Folder())) return false;  // only files of the folder
    // Also false when the file was already gone, because remove reports whether it deleted
    // something.
    return fs::remove(file, ec);
}
