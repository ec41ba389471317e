/*
 * Checks how the language table is read from the resource root: the shipped table against the
 * resources it names, damaged tables, and a row with optional parts left out. The damaged and
 * altered tables are written to a temporary folder that becomes the resource root, and are then
 * read through the same path as the shipped one. Resource root and log are shared by the whole
 * process, so a test that moves the root has to put it back, and the log is emptied before the
 * reading whose messages are checked.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

#include "model/LanguageTable.h"
#include "model/TempFolder.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "services/BannersContent.h"
#include "services/BannersDownContent.h"

namespace {
struct LanguageTableTest : ::testing::Test {
    // Starting from an empty log lets a test take whatever Log::Recent holds as the result of its
    // own reading.
    void SetUp() override {
        Log::SetQuiet(true);
        Log::ClearRecent();
    }
    void TearDown() override { Log::SetQuiet(false); }

    static std::vector<std::string> Codes(const LanguageTable& t) {
        std::vector<std::string> codes;
        for (const auto& r : t.Rows()) codes.push_back(r.code);
        return codes;
    }
    // Entries of a lower level, such as warnings, do not count here.
    static bool ErrorLogged() {
        for (const auto& e : Log::Recent())
            if (e.level == LogLevel::Error) return true;
        return false;
    }
};

// The extension is separate because a row names its flag without ".svg" but its word and
// localization files in full. A directory of that name gives false.
bool IsResource(const std::string& name, const std::string& extension = "") {
    return std::filesystem::is_regular_file(Resources::FullPath(name + extension));
}
}  // namespace

// Every file and column a shipped row names exists, so a typo in the table shows here rather
// than as a blank flag or an English strip in one language.
TEST_F(LanguageTableTest, TheShippedRowsNameWhatExists) {
    const LanguageTable table = LanguageTable::Read(kLanguageTablePath);
    ASSERT_EQ(Codes(table), (std::vector<std::string>{"en", "ru", "uk"}));
    // The message calls front() on the log, which is fine because gtest evaluates it only when the
    // check fails, and then there is an entry.
    EXPECT_TRUE(Log::Recent().empty()) << Log::Recent().front().text;
    const auto banners = BannersContent::Load("Banners/BannersContentAndroid");
    const auto strip = BannersDownContent::Load("Banners/BannersDownAndroid");
    ASSERT_TRUE(banners && strip);
    for (const LanguageRow& row : table.Rows()) {
        SCOPED_TRACE(row.code);
        EXPECT_TRUE(IsResource(row.flag, ".svg"));
        EXPECT_TRUE(IsResource(row.words));
        EXPECT_TRUE(IsResource(row.localization));
        EXPECT_TRUE(banners->ColumnOf(row.banner));
        // A negative strip is caught as well: the cast turns it into a huge number, which is not
        // below the size.
        EXPECT_LT(static_cast<size_t>(row.strip), strip->NorrelFooters.size());
        EXPECT_FALSE(row.name.empty());
        // Looking the row up by its own value must lead back to it, which would fail if two rows
        // shared a value.
        EXPECT_EQ(table.Of(row.value).code, row.code);
    }
    EXPECT_EQ(table.Of(Languages::Russian).script, Script::Cyrillic);
    EXPECT_EQ(table.Of(Languages::English).script, Script::Latin);
    // Of and Find differ for a value without a row: Of gives the fallback row, Find gives null, so
    // a caller of Find has to check.
    EXPECT_EQ(table.Of(static_cast<Languages>(7)).code, "en") << "an unknown value reads as the fallback";
    EXPECT_EQ(table.Find(static_cast<Languages>(-1)), nullptr);
}

TEST_F(LanguageTableTest, ADamagedTableKeepsTheRowsBeforeTheDamageOrFallsBackToEnglish) {
    const std::string en = R"({"value": 0, "id": "English", "code": "en", "name": "English", "script": "Latin",
                              "words": "words/0_en.json", "localization": "localization/en.json"})";
    const std::string ru = R"({"value": 1, "id": "Russian", "code": "ru", "name": "Русский", "script": "Cyrillic",
                              "words": "words/1_ru.json", "localization": "localization/ru.json"})";
    struct Case {
        const char* what;
        std::string text;  // empty: no table file at all
        std::vector<std::string> codes;
    };
    // Reading stops at the first bad row. With value 2 straight after 0, English alone is kept;
    // with "ru" used again in the third row, the two rows before it stay. The first three cases
    // have no row to keep and get the English fallback.
    const Case cases[] = {
        {"no file", "", {"en"}},
        {"not JSON", "{languages", {"en"}},
        {"no list", R"({"rows": []})", {"en"}},
        {"a gap in the values", "{\"languages\": [" + en + "," + R"({"value": 2, "id": "Ukrainian", "code": "uk",
             "name": "Українська", "words": "w", "localization": "l"})" + "]}", {"en"}},
        {"a repeated code", "{\"languages\": [" + en + "," + ru + "," + R"({"value": 2, "id": "Other", "code": "ru",
             "name": "Другой", "words": "w", "localization": "l"})" + "]}", {"en", "ru"}},
        {"a row without its word table", "{\"languages\": [" + en + "," + R"({"value": 1, "id": "Russian",
             "code": "ru", "name": "Русский", "localization": "l"})" + "]}", {"en"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder root;
        root.Write("PointSourceJsons/.keep", "");
        if (!c.text.empty()) root.Write("languages.json", c.text);
        ASSERT_TRUE(Resources::SetRoot(root.Path()));
        // Cleared in each round, after the root is set, so an error from the case before cannot
        // satisfy ErrorLogged.
        Log::ClearRecent();
        const LanguageTable table = LanguageTable::Read(kLanguageTablePath);
        EXPECT_EQ(Codes(table), c.codes);
        EXPECT_TRUE(ErrorLogged());
        EXPECT_FALSE(table.Fallback().words.empty()) << "the fallback still has a word table to read";
    }
    // The last root set was a folder local to the loop, so the tests that follow need the usual
    // one found again.
    Resources::Locate("");
}

TEST_F(LanguageTableTest, ARowWithoutPhrasesSpeaksTheFirstRowsAndAnUnknownScriptIsLatin) {
    TempFolder root;
    root.Write("PointSourceJsons/.keep", "");
    // The shipped table has to be loaded before SetRoot below, while the path still leads to it.
    nlohmann::json table = nlohmann::json::parse(*Resources::LoadText(kLanguageTablePath));
    nlohmann::json row = table["languages"][1];
    // Values must run on without a gap, so the copy of the second row takes 3, the next after 0, 1
    // and 2.
    row["value"] = 3;
    row["code"] = "xx";
    row["script"] = "Runic";
    row.erase("speech");
    row.erase("voice");
    table["languages"].push_back(row);
    root.Write("languages.json", table.dump());
    ASSERT_TRUE(Resources::SetRoot(root.Path()));
    const LanguageTable read = LanguageTable::Read(kLanguageTablePath);
    // The root is put back before the first ASSERT, since a failing one leaves the test at once
    // and would skip it.
    Resources::Locate("");
    ASSERT_EQ(read.Rows().size(), 4u);
    const LanguageRow& xx = read.Rows()[3];
    EXPECT_EQ(xx.script, Script::Latin);
    EXPECT_EQ(xx.voice, "xx") << "the voice defaults to the code";
    // The row was copied from the Russian one, so matching the first row's phrase shows that the
    // gap is filled from the first row and not from a neighbour.
    EXPECT_EQ(xx.speech.drawLine, read.Fallback().speech.drawLine);
    EXPECT_EQ(read.Rows()[1].speech.letters.at("A"), "А");
    // The unknown script is reported, yet the row is kept, unlike the damaged rows in the test
    // above.
    EXPECT_TRUE(ErrorLogged());
}
