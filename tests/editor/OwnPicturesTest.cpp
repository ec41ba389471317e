/*
 * Fills a pictures folder under a temporary directory and checks what OwnPictures makes of it when
 * listing, naming, saving and deleting. The fixture points the device's data path there before
 * each test and resets it afterwards, so the tests share no files. One test writes level files by
 * hand, good and broken; the other lets a PictureDraft produce the JSON. Both judge the result
 * through OwnPictures::List.
 */
#include "editor/OwnPictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "editor/PictureDraft.h"
#include "platform/Device.h"
#include "platform/Log.h"

namespace fs = std::filesystem;

namespace {
class OwnPicturesTest : public ::testing::Test {
protected:
    // The process id keeps test runs going on at the same time apart, and the first removal clears
    // what an earlier process with the same id may have left.
    void SetUp() override {
        root = fs::temp_directory_path() / ("gridpaper_own_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        Device::SetPersistentDataPath(root.string());
        Log::SetQuiet(true);
    }
    void TearDown() override {
        Device::SetPersistentDataPath("");
        Log::SetQuiet(false);
        fs::remove_all(root);
    }
    // The unnamed stream closes at the end of the statement, so the text is on disk before List
    // runs.
    void Write(const std::string& name, const std::string& text) { std::ofstream(fs::path(OwnPictures::Folder()) / name) << text; }
    fs::path root;
};

constexpr const char* kTent = R"({"area_size": "0..5", "title": "Tent from Anna", "tasks": [
  {"color": "green", "points": [{"name": "A", "x": 1, "y": 0}, {"name": "B", "x": 3, "y": 4}]}]})";
}  // namespace

// The prefixes a to e fix the order of the entries, so list[3] below is d-outside.json.
TEST_F(OwnPicturesTest, HandWrittenFilesAreListedAndBrokenOnesSayWhy) {
    Write("a-tent.json", kTent);
    Write("b-not-json.json", "{\"tasks\": [");
    Write("c-empty.json", R"({"area_size": "0..5", "title": "Nothing", "tasks": []})");
    Write("d-outside.json", R"({"area_size": "0..5", "tasks": [{"color": "red", "points": [{"name": "A", "x": 0, "y": 0}, {"name": "B", "x": 7, "y": 1}]}]})");
    Write("e-range.json", R"({"area_size": "1..3", "tasks": [{"color": "red", "points": [{"name": "A", "x": 0, "y": 0}, {"name": "B", "x": 1, "y": 1}]}]})");
    Write("notes.txt", "not a picture");
    auto list = OwnPictures::List();
    // Six files are written but five listed: notes.txt is passed over, while a broken .json stays
    // in the list with its reason.
    ASSERT_EQ(list.size(), 5u);
    EXPECT_TRUE(list[0].ok);
    EXPECT_EQ(list[0].title, "Tent from Anna");
    EXPECT_EQ(list[0].range, Level::Easy);
    ASSERT_EQ(list[0].picture.size(), 1u);
    EXPECT_EQ(list[0].picture[0].colorIndex, ColorIndex::Green);
    for (size_t i = 1; i < list.size(); ++i) {
        EXPECT_FALSE(list[i].ok) << list[i].file;
        EXPECT_FALSE(list[i].reason.empty()) << list[i].file;
    }
    EXPECT_EQ(list[2].reason, "it has no lines");
    EXPECT_EQ(list[3].reason, "point (7; 1) is outside 0..5");
    EXPECT_EQ(list[3].title, "d-outside") << "no title: the file's name";
    EXPECT_NE(list[4].reason.find("unknown area_size \"1..3\""), std::string::npos);
    // Listing never changes or removes a file.
    EXPECT_TRUE(fs::exists(fs::path(OwnPictures::Folder()) / "b-not-json.json"));
}

TEST_F(OwnPicturesTest, SavedDraftsListAgainUnderNewNamesAndCanBeDeleted) {
    PictureDraft d(Level::Medium);
    d.Tap(0, 0);
    d.Tap(10, 10);
    std::string title = OwnPictures::DefaultTitle(OwnPictures::List(), "My picture {0}");
    EXPECT_EQ(title, "My picture 1");
    std::string first = OwnPictures::Save(title, d.ToLevelJson(title));
    ASSERT_FALSE(first.empty());
    // The number depends on the files present, so the list is read afresh: with "My picture 1"
    // saved, the next free one is 2.
    EXPECT_EQ(OwnPictures::DefaultTitle(OwnPictures::List(), "My picture {0}"), "My picture 2");
    std::string again = OwnPictures::Save(title, d.ToLevelJson(title));
    EXPECT_EQ(fs::path(again).filename(), "My picture 1 (2).json");
    auto list = OwnPictures::List();
    // Both files hold the same draft, so the checks on entry 0 hold whichever of the two comes
    // first.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_TRUE(list[0].ok) << list[0].reason;
    EXPECT_EQ(list[0].range, Level::Medium);
    EXPECT_EQ(list[0].picture, d.Picture());
    EXPECT_TRUE(OwnPictures::Delete(again));
    EXPECT_EQ(OwnPictures::List().size(), 1u);
    EXPECT_FALSE(OwnPictures::Delete((root / "elsewhere.json").string())) << "only files of the folder";
}
