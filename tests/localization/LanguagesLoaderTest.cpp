/*
 * Exercises the word tables held by the LanguagesLoader singleton: loading, the match between
 * shipped files and word keys, and the answer when something is missing. Load fills the list of
 * languages and Word reads from it, so a test sets the Resources root first, then loads, then
 * looks up. The singleton outlives each test, so the fixture replaces its state with a fresh
 * object before and after.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <string>

#include "localization/LanguagesLoader.h"
#include "model/TempFolder.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace {
struct LanguagesLoaderTest : ::testing::Test {
    LanguagesLoader* loader = LanguagesLoader::GetInstance();
    void SetUp() override {
        Log::SetQuiet(true);
        Log::ClearRecent();
        *loader = LanguagesLoader{};
    }
    void TearDown() override {
        *loader = LanguagesLoader{};
        Resources::Locate("");
        Log::SetQuiet(false);
    }
    static nlohmann::json Table(const std::string& file) {
        // Reads the file directly, past the loader, to get an independent expectation; malformed
        // JSON throws and fails the test.
        return nlohmann::json::parse(*Resources::LoadText("words/" + file));
    }
};
}  // namespace

TEST_F(LanguagesLoaderTest, LoadsThreeTablesOnceInLanguageOrder) {
    loader->Load();
    loader->Load();
    ASSERT_EQ(loader->Langs().size(), 3u) << "a second Load adds nothing";
    EXPECT_EQ(loader->Word(Languages::Russian, Words::levelHard), Table("1_ru.json")["levelHard"].get<std::string>());
    EXPECT_EQ(loader->Word(Languages::English, "levelHard"), Table("0_en.json")["levelHard"].get<std::string>());
    EXPECT_EQ(loader->Word(Languages::Ukrainian, Words::exitButtonCansel),
              Table("2_uk.json")["exitButtonCansel"].get<std::string>());
    EXPECT_TRUE(Log::Recent().empty());
}

TEST_F(LanguagesLoaderTest, EveryShippedTableHasExactlyTheWordKeysWithText) {
    // Comparing whole sets catches both a key missing from a file and a key that kWordKeys does
    // not know.
    std::set<std::string> expected;
    for (const auto& [word, key] : kWordKeys) expected.insert(std::string(key));
    for (const char* file : {"0_en.json", "1_ru.json", "2_uk.json"}) {
        std::set<std::string> keys;
        const nlohmann::json table = Table(file);
        for (auto& [key, value] : table.items()) {
            keys.insert(key);
            EXPECT_TRUE(value.is_string() && !value.get<std::string>().empty()) << file << " " << key;
        }
        EXPECT_EQ(keys, expected) << file;
    }
    EXPECT_EQ(WordKey(Words::exitGameDescibtion), "exitGameDescibtion");
    // An enumerator inserted before either of these would shift its number and fail here.
    EXPECT_EQ(static_cast<int>(Words::onBoardStartButton), 28);
    EXPECT_EQ(static_cast<int>(Words::ukrainian), 8);
}

TEST_F(LanguagesLoaderTest, GapsAreLoggedAndShowTheKey) {
    TempFolder root;
    root.Write("PointSourceJsons/.keep", "");
    root.Write("languages.json", *Resources::LoadText("languages.json"));  // the shipped three
    root.Write("words/0_en.json", R"({"gameName": "Gridpaper", "levelHardd": "Hard"})");  // a renamed key
    root.Write("words/1_ru.json", "{broken");
    root.Write("words/2_uk.json", R"({"levelHard": "Складно"})");
    ASSERT_TRUE(Resources::SetRoot(root.Path()));
    loader->Load();
    // If the broken Russian table were left out, Ukrainian would slide from index 2 to 1 and the
    // next look-up would miss it.
    ASSERT_EQ(loader->Langs().size(), 3u) << "a damaged table keeps its position";
    EXPECT_EQ(loader->Word(Languages::Ukrainian, Words::levelHard), "Складно");

    struct Case {
        Languages language;
        Words word;
    };
    // Covers in turn a missing key, an unreadable table, and language values past the end and
    // below zero.
    for (const auto& c : {Case{Languages::English, Words::levelHard}, Case{Languages::Russian, Words::levelHard},
                          Case{static_cast<Languages>(5), Words::gameName},
                          Case{static_cast<Languages>(-1), Words::gameName}}) {
        // Cleared for each case, so that back() can only be an entry from this look-up.
        Log::ClearRecent();
        EXPECT_EQ(loader->Word(c.language, c.word), std::string(WordKey(c.word)));
        ASSERT_FALSE(Log::Recent().empty());
        EXPECT_EQ(Log::Recent().back().level, LogLevel::Error);
    }
    *loader = LanguagesLoader{};
    // Word does not load on demand: an empty loader answers with the key.
    EXPECT_EQ(loader->Word(Languages::English, Words::next), "next") << "before Load";
}
