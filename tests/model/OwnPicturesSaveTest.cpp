// The player's own pictures in the save file: passed and collected by file name, written and
// read back; a save from before they existed loads whole; a hand-edited entry that is not a
// name is dropped without losing the rest of the file.
#include <gtest/gtest.h>

#include "model/StateManagerData.h"

TEST(OwnPicturesSaveTest, TheOwnListsRoundTripAndOldOrOddSavesStillLoad) {
    StateManagerData d;
    d.collectionsModif[0].collections = {3, 1};
    d.ownPassed = {"My picture 1.json", "Kite from Anna.json"};
    d.ownCollection = {"Kite from Anna.json"};
    std::string error;
    auto back = StateManagerData::FromJsonText(d.ToJsonText(), StateManagerData{}, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, d);

    const struct {
        const char* text;
        std::vector<std::string> passed;
    } cases[] = {
        // Written before own pictures: everything else applies, the lists stay empty.
        {R"({"language": 1, "collectionsModif": [{"collections": [2]}, {"collections": []}, {"collections": []}],
             "menuMusic": false})",
         {}},
        {R"({"language": 1, "collectionsModif": [{"collections": [2]}, {"collections": []}, {"collections": []}],
             "menuMusic": false, "ownPassed": ["a.json", 7, null, "b.json"]})",
         {"a.json", "b.json"}},
        {R"({"language": 1, "collectionsModif": [{"collections": [2]}, {"collections": []}, {"collections": []}],
             "menuMusic": false, "ownPassed": "a.json"})",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto read = StateManagerData::FromJsonText(c.text, StateManagerData{}, &error);
        ASSERT_TRUE(read) << error;
        EXPECT_EQ(read->language, Languages::Russian);
        EXPECT_EQ(read->collectionsModif[0].collections, std::vector<std::int32_t>{2});
        EXPECT_FALSE(read->menuMusic);
        EXPECT_EQ(read->ownPassed, c.passed);
        EXPECT_TRUE(read->ownCollection.empty());
    }
}
