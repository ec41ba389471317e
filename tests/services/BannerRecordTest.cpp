/*
 * Feeds malformed banner records to the two content loaders. A record without a usable type gives
 * no content at all, while a bad field inside a record of the right type costs only that field.
 * The records are written below a temporary folder that serves as the resource root during each
 * test.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/TempFolder.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "services/BannersContent.h"
#include "services/BannersDownContent.h"

namespace {

// Banner records written to a throw-away resource root.
struct BannerRecordTest : ::testing::Test {
    TempFolder root;
    // Read while the fixture is constructed, before SetUp changes the root, so TearDown can
    // restore the real one.
    std::string original = Resources::Root();
    void SetUp() override {
        Log::SetQuiet(true);
        Resources::SetRoot(root.Path());
    }
    void TearDown() override {
        Resources::SetRoot(original);
        Log::SetQuiet(false);
    }
    // Load takes the same path without ".json".
    void Write(const std::string& name, const std::string& json) { root.Write("Banners/" + name + ".json", json); }
};

// Covers a type that isn't a string, a missing type, a top-level array and JSON that breaks off.
// Both loaders must cope with each.
TEST_F(BannerRecordTest, RecordsThatAreNotOfTheirTypeGiveNoContentInsteadOfThrowing) {
    Write("NumberType", R"({"type": 7, "Links": ["a"]})");
    Write("NoType", R"({"Links": ["a"]})");
    Write("Array", R"([{"type": "BannersDownContent"}])");
    Write("Broken", R"({"type": "BannersDownContent", )");
    for (const char* name : {"NumberType", "NoType", "Array", "Broken"}) {
        const std::string path = std::string("Banners/") + name;
        EXPECT_FALSE(BannersContent::Load(path)) << name;
        EXPECT_FALSE(BannersDownContent::Load(path)) << name;
    }
}

// A string in place of a list, a list of numbers in place of strings, and a number in place of a
// string all read as empty.
TEST_F(BannerRecordTest, AFieldOfTheWrongKindReadsAsEmptyAndTheOthersStillRead) {
    Write("Down", R"({"type": "BannersDownContent", "Links": "not a list", "LinkPrefix": "https://x/",
                      "TavvikFooters": ["t_en", "t_ru", "t_uk"], "NorrelFooters": [1, 2]})");
    auto down = BannersDownContent::Load("Banners/Down");
    ASSERT_TRUE(down);
    EXPECT_TRUE(down->Links.empty());
    EXPECT_TRUE(down->NorrelFooters.empty());
    EXPECT_EQ(down->LinkPrefix, "https://x/");
    EXPECT_EQ(down->TavvikFooters, (std::vector<std::string>{"t_en", "t_ru", "t_uk"}));

    Write("Full", R"({"type": "BannersContent", "TavvikImagesEn": ["a", "b"], "SolluFootersUa": 5, "LinkPrefix": "p"})");
    auto full = BannersContent::Load("Banners/Full");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->TavvikImagesEn, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(full->SolluFootersUa.empty());
    EXPECT_EQ(full->LinkPrefix, "p");
}

}  // namespace
