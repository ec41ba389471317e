// The level selection's page of the player's own pictures, reached by its button: a block per
// file of the pictures/ folder, a broken file listed and explained but never removed, the
// picture played on the game field, and the page shown again on the way back.
#include <gtest/gtest.h>

#include <filesystem>

#include "editor/OwnPictures.h"
#include "editor/PictureDraft.h"
#include "menus/MenuScene.h"
#include "platform/LineRenderer.h"

using namespace menus_test;
namespace fs = std::filesystem;

namespace {
// Adds picture files to the menu fixture. Tests write their files before OpenPage, so that the
// page finds them when it builds its blocks.
struct MyPicturesPageTest : MenuScene {
    void WritePicture(const std::string& file, const std::string& text) const {
        // The folder is made on demand, so a test that writes no picture leaves it to the game to
        // cope with its absence.
        fs::create_directories(fs::path(data.Path()) / "pictures");
        data.Write("pictures/" + file, text);
    }
    // Builds a valid level file through the editor's own draft. The four taps give three lines,
    // (1, 0) to (5, 0), on to (3, 5) and back to (1, 0); the last tap closes the shape on its
    // starting point.
    static std::string Triangle(Level range, const std::string& title) {
        PictureDraft d(range);
        d.Tap(1, 0);
        d.Tap(5, 0);
        d.Tap(3, 5);
        d.Tap(1, 0);
        return d.ToLevelJson(title);
    }
    void OpenPage(nlohmann::json save = FreshSave(0)) {
        WriteSave(save);
        LaunchPastOnboarding();
        // Entering by Hard puts the player one step before the page of own pictures.
        TapAndLoad("HardButton");
        // Scene 1 is the level selection and scene 2, used further down, the game field.
        ASSERT_EQ(world.ActiveSceneIndex(), 1);
        Tap("MyPicturesButton");
        Frames(2);
    }
    // Leaves out blocks waiting to be destroyed, so the count is right straight after a rebuild or
    // a deletion.
    std::vector<Node*> Blocks() const {
        std::vector<Node*> out;
        for (Node* n : world.SceneRoot()->Find("Content")->Children())
            if (!n->DestroyPending()) out.push_back(n);
        return out;
    }
    // Child 2 holds the small picture. Only line renderers count, because a broken file has a text
    // label in the same place.
    static int Lines(Node* block) {
        int n = 0;
        for (Node* c : block->Child(2)->Children()) n += c->GetComponent<LineRenderer>() != nullptr;
        return n;
    }
    // The title sits where numbered blocks have their number, with the passed mark again as its
    // first child.
    static std::string Title(Node* block) { return block->Child(0)->GetComponent<TextLabel>()->Text(); }
};
}  // namespace

TEST_F(MyPicturesPageTest, EachFileIsABlockAndABrokenOneSaysWhyAndStays) {
    WritePicture("Kite.json", Triangle(Level::Medium, "Kite from Anna"));
    // Readable JSON with a title, so the notice can name the picture, but with a grid the game
    // does not know and no lines.
    const std::string broken = R"({"area_size": "0..7", "title": "Boat", "tasks": []})";
    WritePicture("Broken.json", broken);
    WritePicture("notes.txt", "not a level");
    auto save = FreshSave(0);
    // The save marks pictures by file name with the extension, while the blocks are named without
    // it.
    save["ownPassed"] = {"Kite.json"};
    OpenPage(save);

    EXPECT_EQ(Label("LevelTitle")->Text(), "My pictures");
    auto blocks = Blocks();
    ASSERT_EQ(blocks.size(), 2u) << "only level files are listed";
    // Broken was written after Kite and still comes first: the list goes by name, not by the order
    // of writing.
    EXPECT_EQ(blocks[0]->Name(), "Broken");
    EXPECT_EQ(blocks[1]->Name(), "Kite");
    EXPECT_EQ(Title(blocks[1]), "Kite from Anna");
    EXPECT_EQ(Lines(blocks[1]), 3) << "drawn small";
    EXPECT_TRUE(blocks[1]->Child(0)->Child(0)->ActiveSelf()) << "passed mark from the save";
    EXPECT_EQ(Lines(blocks[0]), 0);
    EXPECT_FALSE(blocks[0]->Child(0)->Child(0)->ActiveSelf());
    ASSERT_NE(blocks[0]->Child(2)->Find("Broken"), nullptr);
    EXPECT_EQ(blocks[0]->Child(2)->Find("Broken")->GetComponent<TextLabel>()->Text(), "Can't be played");

    const int clicks = audio->Count(kClick);
    // Tapped with the frames a scene load needs, so that a wrongly opened picture would show as a
    // changed scene.
    TapAndLoad("Broken");
    EXPECT_EQ(world.ActiveSceneIndex(), 1) << "a broken file does not open";
    EXPECT_EQ(audio->Count(kClick), clicks + 1);
    ASSERT_NE(Label("OwnNotice"), nullptr);
    EXPECT_NE(Label("OwnNotice")->Text().find("Boat"), std::string::npos) << Label("OwnNotice")->Text();
    // The reason comes from the same check the game offers, so the test does not repeat its
    // wording. It must not be empty, since an empty string is found in any text.
    const std::string reason = OwnPictures::Check(broken, "Broken.json").reason;
    ASSERT_FALSE(reason.empty());
    EXPECT_NE(Label("OwnNotice")->Text().find(reason), std::string::npos) << Label("OwnNotice")->Text();
    EXPECT_FALSE(Shown("Prompt"));
    EXPECT_TRUE(fs::exists(fs::path(data.Path()) / "pictures" / "Broken.json")) << "never deleted by the game";

    // The page before is the hardest difficulty; after it there is none.
    Tap("LevelNextArrow");
    // Gives a rebuild time to happen before the blocks are counted again.
    Frames(2);
    EXPECT_EQ(Blocks().size(), 2u);
    Tap("LevelPrevArrow");
    Frames(2);
    EXPECT_EQ(Label("LevelTitle")->Text(), "Hard");
    EXPECT_EQ(Blocks().size(), 117u);
    // The prompt and the notice share the page in turn: numbered levels show the first, own
    // pictures the second.
    EXPECT_TRUE(Shown("Prompt"));
    EXPECT_FALSE(Shown("OwnNotice"));
}

TEST_F(MyPicturesPageTest, AnEmptyFolderSaysHowToMakeOne) {
    // No picture is written here, so not even the folder has been made by the test.
    OpenPage();
    EXPECT_TRUE(Blocks().empty());
    ASSERT_NE(Label("OwnNotice"), nullptr);
    EXPECT_NE(Label("OwnNotice")->Text().find("Make a picture"), std::string::npos) << Label("OwnNotice")->Text();
}

TEST_F(MyPicturesPageTest, APictureIsPlayedInItsRangeAndItsPageComesBack) {
    WritePicture("Kite.json", Triangle(Level::Medium, "Kite"));
    OpenPage();
    TapAndLoad("Kite");
    ASSERT_EQ(world.ActiveSceneIndex(), 2);
    // The page was entered by the hard button, but the picture was drawn for the medium range, and
    // the picture decides.
    EXPECT_EQ(state->level, Level::Medium);
    std::vector<Vector2> ends;
    for (int f = 0; f < state->FiguresCount(); ++f)
        for (const Line& l : state->GetFigure(f).lines) ends.push_back(l.pointB);
    // One entry per line, in drawing order: the end points match the second, third and fourth taps
    // of Triangle.
    EXPECT_EQ(ends, (std::vector<Vector2>{{5, 0}, {3, 5}, {1, 0}})) << "the file's lines, not a shipped level's";

    world.LoadScene(1);  // the game field's way back
    Frames(3);
    EXPECT_EQ(Label("LevelTitle")->Text(), "My pictures");
    ASSERT_EQ(Blocks().size(), 1u);
    // A shipped level from here leaves the own picture behind.
    Tap("LevelPrevArrow");
    Frames(2);
    // Playing the picture has set the level to Medium. The tap on a numbered block must both clear
    // the picture's name and set the level to the difficulty of the page.
    TapAndLoad("3");
    ASSERT_EQ(world.ActiveSceneIndex(), 2);
    EXPECT_TRUE(state->ownPicture.empty());
    EXPECT_EQ(state->level, Level::Hard);
}

// Walks through the card and its question three times: once answered with no, once left by Back,
// once confirmed. The file may disappear only at the last.
TEST_F(MyPicturesPageTest, APictureIsDeletedOnlyAfterTheQuestionAndABrokenOneHasNoDelete) {
    WritePicture("Kite.json", Triangle(Level::Medium, "Kite"));
    WritePicture("Sun.json", Triangle(Level::Easy, "Sun"));
    WritePicture("Broken.json", R"({"area_size": "0..7", "title": "Boat", "tasks": []})");
    auto save = FreshSave(0);
    // Both pictures carry both marks, so the checks at the end can tell removing one entry from
    // clearing the whole list.
    save["ownPassed"] = {"Kite.json", "Sun.json"};
    save["ownCollection"] = {"Kite.json", "Sun.json"};
    OpenPage(save);
    EXPECT_FALSE(Shown("OwnPictureMenuButton_Broken")) << "a file the game cannot read is never deleted by it";

    Tap("OwnPictureMenuButton_Kite");
    Frames(1);
    ASSERT_TRUE(Shown("DeletePictureButton"));
    EXPECT_EQ(world.ActiveSceneIndex(), 1) << "the corner button opens the card, not the picture";
    Tap("DeletePictureButton");
    Frames(1);
    EXPECT_EQ(Label("Title")->Text(), "Delete “Kite”?");
    // "Keep", and Back on the question, leave the file where it is.
    Tap("DeleteConfirmNoButton");
    Frames(1);
    EXPECT_TRUE(Shown("DeletePictureButton")) << "back on the card";
    Tap("DeletePictureButton");
    Frames(1);
    // Back closes only the question. The card below stays open, which the next tap on its delete
    // button relies on.
    scene_drive::Escape(world);
    Frames(1);
    EXPECT_FALSE(Shown("DeleteConfirmYesButton"));
    EXPECT_TRUE(fs::exists(fs::path(data.Path()) / "pictures/Kite.json"));

    Tap("DeletePictureButton");
    Frames(1);
    Tap("DeleteConfirmYesButton");
    Frames(2);
    EXPECT_FALSE(fs::exists(fs::path(data.Path()) / "pictures/Kite.json"));
    EXPECT_TRUE(fs::exists(fs::path(data.Path()) / "pictures/Sun.json"));
    std::vector<std::string> names;
    for (Node* b : Blocks()) names.push_back(b->Name());
    // The broken file is still listed, and the page has been rebuilt without leaving the scene.
    EXPECT_EQ(names, (std::vector<std::string>{"Broken", "Sun"}));
    // Read from disk, so the marks are not just dropped in memory but saved with the deletion.
    EXPECT_EQ(Saved()["ownPassed"], nlohmann::json::array({"Sun.json"})) << "its marks go with it";
    EXPECT_EQ(Saved()["ownCollection"], nlohmann::json::array({"Sun.json"}));
    EXPECT_FALSE(Shown("OwnPictureMenu"));
}

TEST_F(MyPicturesPageTest, ThePrintButtonOfAPictureWritesItsWorksheet) {
    // A folder inside the test's temporary data, so the worksheet does not land in the documents
    // of whoever runs the tests.
    const fs::path documents = fs::path(data.Path()) / "Documents";
    fs::create_directories(documents);
    setenv("XDG_DOCUMENTS_DIR", documents.c_str(), 1);
    Device::SetHeadless(true);  // the sheet is logged, not opened in a viewer
    WritePicture("Kite.json", Triangle(Level::Medium, "Kite"));
    OpenPage();
    Tap("OwnPictureMenuButton_Kite");
    Frames(1);
    Tap("PrintButton");
    Frames(1);
    // Both settings outlive the test, being shared by the whole process. They are undone before
    // the first ASSERT, which would leave the function early and skip this. The sheet must
    // therefore be written by the frame after the tap.
    unsetenv("XDG_DOCUMENTS_DIR");
    Device::SetHeadless(false);
    std::vector<std::string> files;
    // The folder started empty, so whatever is in it now was written by the print button.
    for (const auto& e : fs::directory_iterator(documents)) files.push_back(e.path().filename().string());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_NE(files[0].find("Kite"), std::string::npos) << files[0];
    EXPECT_EQ(fs::path(files[0]).extension(), ".pdf");
    ASSERT_TRUE(Shown("KeepNotice"));
    EXPECT_FALSE(Shown("OwnPictureMenu")) << "the notice takes the card's place";
    // The link is built from the name found on disk, so the logged address must point to the very
    // file that was written.
    EXPECT_TRUE(Log::Contains("Open link: " + Device::FileUrl((documents / files[0]).string())))
        << "and the viewer is asked to show it";
}

namespace {
struct BrokenFileCase {
    int language;  // as the save stores it
    // Only the beginning of the notice, so a text may stop where details follow that the test does
    // not fix.
    std::vector<std::pair<std::string, std::string>> said;  // block -> the notice its tap shows
};
// Takes over the files and page helpers of the plain fixture and runs the same body once per
// language.
struct BrokenFileTextTest : MyPicturesPageTest, ::testing::WithParamInterface<BrokenFileCase> {};
// Gives each run a readable suffix such as “ru” in place of a number. The table is indexed by the
// saved language, so a new language needs an entry here as well.
std::string LanguageCode(const ::testing::TestParamInfo<BrokenFileCase>& info) {
    static const char* const kCodes[] = {"en", "ru", "uk"};
    return kCodes[info.param.language];
}
}  // namespace

TEST_P(BrokenFileTextTest, ABrokenFileSaysWhyInTheChildsLanguage) {
    // Each file is wrong in one way only, so each tap can lead to just one reason. This one has a
    // known grid but no lines.
    WritePicture("Empty.json", R"({"area_size": "0..5", "title": "Boat", "tasks": []})");
    // The line itself is fine and lies within the grid; only the grid is not among the three the
    // game offers.
    WritePicture("Area.json", R"({"area_size": "-10..10", "title": "Sun", "tasks": [{"color": "red", "points": [{"name": "A", "x": 0, "y": 0}, {"name": "B", "x": 1, "y": 1}]}]})");
    // The grid is known, but x = −7 lies beyond its edge at −5. The second point is inside.
    WritePicture("Outside.json", R"({"area_size": "-5..5", "title": "Cat", "tasks": [{"color": "red", "points": [{"name": "A", "x": -7, "y": 0}, {"name": "B", "x": 1, "y": 1}]}]})");
    // Cut off in the middle, so the title “Tent” cannot be read and the notice falls back on the
    // file name, “Typo”.
    WritePicture("Typo.json", R"({"area_size": "0..5", "title": "Tent", "tasks": [)");
    OpenPage(FreshSave(GetParam().language));
    // The taps follow each other on the same page, so each notice must replace the one before.
    for (const auto& [block, text] : GetParam().said) {
        Tap(block);
        Frames(1);
        ASSERT_NE(Label("OwnNotice"), nullptr) << block;
        // Compares the beginning only. The “Typo” texts end at an open bracket, and what comes
        // after it is left open.
        EXPECT_EQ(Label("OwnNotice")->Text().substr(0, text.size()), text) << block;
    }
}

// The numbers of the cases are the languages as saved: 0 English, 1 Russian, 2 Ukrainian. Titles
// stay as written in the files, while the sentence, the quotation marks and the reason change. The
// expected texts use a typographic minus sign where the files have a plain hyphen, so copying a
// range from the JSON above would not match.
INSTANTIATE_TEST_SUITE_P(
    Languages, BrokenFileTextTest,
    ::testing::Values(
        BrokenFileCase{0,
                       {{"Empty", "“Boat” can't be played: it has no lines"},
                        {"Area", "“Sun” can't be played: its grid “−10..10” is not one the game knows: 0..5, 0..10, −5..5"},
                        {"Outside", "“Cat” can't be played: the point (−7; 0) lies outside its grid −5..5"},
                        {"Typo", "“Typo” can't be played: the file is not written the way the game writes its pictures ("}}},
        BrokenFileCase{1,
                       {{"Empty", "«Boat» не открывается: в нём нет ни одной линии"},
                        {"Area", "«Sun» не открывается: такого поля «−10..10» в игре нет, есть только 0..5, 0..10, −5..5"},
                        {"Outside", "«Cat» не открывается: точка (−7; 0) лежит за краем поля −5..5"},
                        {"Typo", "«Typo» не открывается: файл записан не так, как игра записывает рисунки ("}}},
        BrokenFileCase{2,
                       {{"Empty", "«Boat» не відкривається: у ньому немає жодної лінії"},
                        {"Area", "«Sun» не відкривається: такого поля «−10..10» у грі немає, є лише 0..5, 0..10, −5..5"},
                        {"Outside", "«Cat» не відкривається: точка (−7; 0) лежить за краєм поля −5..5"},
                        {"Typo", "«Typo» не відкривається: файл записано не так, як гра записує малюнки ("}}}),
    LanguageCode);
