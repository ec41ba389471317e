// The real binary, headless: from the first launch onto the main menu, into the picture editor,
// a picture drawn by taps on the grid nodes (a red triangle, then a blue line after lifting the
// pencil, a slip taken back with undo), saved, and read back through the game's level reader.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/BinaryRun.h"
#include "editor/EditorScript.h"
#include "editor/OwnPictures.h"

namespace fs = std::filesystem;

TEST(PictureEditorTest, APictureDrawnByTapsIsSavedAsALevelFileTheGameReads) {
    fs::path root = fs::temp_directory_path() / ("gridpaper_editor_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "data");
    std::string s = std::string(editor_script::kToMainMenu) + "click MakePictureButton\nwait 0.5\nclick EditorSaveButton\nframes 2\n";
    for (auto [x, y] : {std::pair{1, 0}, {5, 0}, {3, 5}, {1, 0}}) s += editor_script::Tap(x, y, 0, 5);
    s += "click EditorLiftButton\nclick EditorColour_5\n";
    for (auto [x, y] : {std::pair{2, 1}, {4, 1}, {4, 3}}) s += editor_script::Tap(x, y, 0, 5);
    s += "click EditorUndoButton\nframes 2\nscreenshot " + (root / "drawn.png").string() +
         "\nclick EditorSaveButton\nframes 2\nscreenshot " + (root / "saved.png").string() + "\n";
    // A Hard picture next, across the middle of the field.
    s += "click EditorRangeHard\nframes 2\n" + editor_script::Tap(-4, -5, -5, 5) + editor_script::Tap(5, 3, -5, 5) + "click EditorSaveButton\nframes 2\n";
    std::ofstream(root / "script.txt") << s;
    BinaryRun r = BinaryRun::Of({"--headless", "--size", "1080x1920", "--system-language", "en", "--data-dir",
                                 (root / "data").string(), "--script", (root / "script.txt").string()},
                                {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
    ASSERT_EQ(r.code, 0) << r.err;

    auto read = [&](const std::string& name) {
        std::ifstream in(root / "data/pictures" / name);
        std::ostringstream text;
        text << in.rdbuf();
        return OwnPictures::Check(text.str(), name);
    };
    OwnPicture first = read("My picture 1.json");
    ASSERT_TRUE(first.ok) << first.reason;
    EXPECT_EQ(first.title, "My picture 1");
    EXPECT_EQ(first.range, Level::Easy);
    std::string segments;
    for (const Figure& f : first.picture)
        for (const Line& l : f.lines)
            segments += l.nameA + "(" + std::to_string(static_cast<int>(l.pointA.x)) + ";" +
                        std::to_string(static_cast<int>(l.pointA.y)) + ")" + l.nameB + (f.colorIndex == ColorIndex::Blue ? "b " : "r ");
    EXPECT_EQ(segments, "A(1;0)Br B(5;0)Cr C(3;5)Ar D(2;1)Eb ");

    OwnPicture second = read("My picture 2.json");
    ASSERT_TRUE(second.ok) << second.reason;
    EXPECT_EQ(second.range, Level::Hard);
    ASSERT_EQ(second.picture.size(), 1u);
    EXPECT_EQ(second.picture[0].lines[0].pointA, (Vector2{-4, -5}));
    EXPECT_EQ(second.picture[0].lines[0].pointB, (Vector2{5, 3}));
    // Saving before anything is drawn writes nothing.
    size_t files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(root / "data/pictures")) ++files;
    EXPECT_EQ(files, 2u);
    if (!HasFailure()) fs::remove_all(root);
}
