// The picture's name as a child types it in the editor, through the real binary: a tap on the
// name box, letters typed (Cyrillic too), a slip erased; the saved level file carries the name
// as its title and its file name. A name typed away to nothing falls back to the next free
// default, and the default follows the language.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "app/BinaryRun.h"
#include "editor/EditorScript.h"
#include "editor/OwnPictures.h"

namespace fs = std::filesystem;

namespace {
struct EditorNameTest : ::testing::Test {
    fs::path root = fs::temp_directory_path() / ("gridpaper_editor_name_" + std::to_string(::getpid()));
    void SetUp() override {
        fs::remove_all(root);
        fs::create_directories(root / "data");
    }
    void TearDown() override {
        if (!HasFailure()) fs::remove_all(root);
    }
    void Play(const std::string& language, const std::string& script) {
        std::ofstream(root / "script.txt") << std::string(editor_script::kToMainMenu) + "click MakePictureButton\nwait 0.5\n" + script;
        BinaryRun r = BinaryRun::Of({"--headless", "--size", "1080x1920", "--system-language", language, "--data-dir",
                                     (root / "data").string(), "--script", (root / "script.txt").string()},
                                    {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
        ASSERT_EQ(r.code, 0) << r.err;
    }
    // File name -> title of every saved picture.
    std::map<std::string, std::string> Saved() {
        std::map<std::string, std::string> out;
        for (const auto& e : fs::directory_iterator(root / "data/pictures")) {
            OwnPicture p = OwnPictures::Read(e.path().string());
            EXPECT_TRUE(p.ok) << p.reason;
            out[e.path().filename().string()] = p.title;
        }
        return out;
    }
    static std::string Line() { return editor_script::Tap(1, 1) + editor_script::Tap(4, 3); }
};
}  // namespace

TEST_F(EditorNameTest, TheTypedNameIsTheSavedPicturesTitleAndFileName) {
    Play("ru", "click EditorNameField\nframes 2\ntext \"Рыжий ккот\"\nkey Left\nkey Left\nkey Backspace\nkey Return\n" +
                   // The name stays through a change of range and a tap on the grid.
                   std::string("click EditorRangeMedium\nframes 2\n") + Line() + "click EditorSaveButton\nframes 2\n" +
                   // The next picture: the field is emptied, left empty, and the default comes back.
                   "click EditorNameField\nframes 2\ntext \"x\"\nkey Backspace\nkey Return\n" + Line() +
                   "click EditorSaveButton\nframes 2\n" +
                   // Spaces around a name do not reach the file.
                   "click EditorNameField\nframes 2\ntext \"  Дом  \"\n" + Line() + "click EditorSaveButton\nframes 2\n");
    EXPECT_EQ(Saved(), (std::map<std::string, std::string>{{"Рыжий кот.json", "Рыжий кот"},
                                                           {"Мой рисунок 1.json", "Мой рисунок 1"},
                                                           {"Дом.json", "Дом"}}));
    OwnPicture cat = OwnPictures::Read((root / "data/pictures/Рыжий кот.json").string());
    EXPECT_EQ(cat.range, Level::Medium);
}
