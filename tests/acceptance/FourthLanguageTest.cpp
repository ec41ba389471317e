// A fourth interface language added the way docs/adding_a_language.md says: a row in the
// language table, its word and localization tables and a flag, in a resource folder of its
// own (the shipped resources plus German). No code knows German; the whole game, driven as a
// child drives it, must offer it, speak it and keep it.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "GameHarness.h"
#include "app/BinaryRun.h"
#include "LevelScript.h"
#include "localization/LocalizationManager.h"
#include "model/LanguageTable.h"
#include "model/Progress.h"
#include "model/StateManager.h"
#include "model/TempFolder.h"
#include "platform/Device.h"
#include "platform/Node.h"
#include "platform/Resources.h"
#include "platform/TextLabel.h"
#include "speech/SpeechPhrases.h"

namespace {
namespace fs = std::filesystem;

// Must equal the "value" in kGermanRow. The tests compare both the running state and the saved
// file with it.
constexpr auto kGerman = static_cast<Languages>(3);

// Parsed as one JSON object and appended to the "languages" array. Its three paths must match the
// files GermanResources writes; the flag path has no extension, the file on disk ends in .svg. The
// tests rely on the order of the lists: (3, -2) is spoken as numbers[3], then "minus" and
// numbers[2], which gives "drei, minus zwei".
const char* const kGermanRow = R"({
  "value": 3, "id": "German", "code": "de", "name": "Deutsch", "script": "Latin",
  "flag": "sprites/flag_de", "words": "words/3_de.json", "localization": "localization/de.json",
  "banner": "En", "strip": 0, "voice": "de",
  "months": ["Jan.", "Feb.", "März", "Apr.", "Mai", "Juni", "Juli", "Aug.", "Sep.", "Okt.", "Nov.", "Dez."],
  "speech": {
    "numbers": ["null", "eins", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun", "zehn"],
    "minus": "minus", "drawLine": "Jetzt zeichne die Linie.", "colourNeeded": "Diese Linie braucht {0}.",
    "colours": ["Rot", "Orange", "Gelb", "Grün", "Hellblau", "Blau", "Lila"],
    "finished": "{0} Dein Bild ist fertig: {1}.", "letters": {}
  }
})";

// Written unchanged as words/3_de.json. It has no key for German itself: the "Deutsch" expected on
// the language button stands only in the "name" of the row.
const char* const kGermanWords = R"({
  "gameName": "Karopapier",
  "levelEasy": "Leicht",
  "levelMedium": "Mittel",
  "levelHard": "Schwer",
  "collection": "Sammlung",
  "settings": "Einstellungen",
  "language": "Sprache",
  "ukrainian": "Українська",
  "english": "English",
  "russian": "Русский",
  "exitGame": "Spiel beenden?",
  "exitLevel": "Level verlassen?",
  "exitGameDescibtion": "Möchtest du aufhören? Deine Bilder warten auf dich.",
  "exitLevelDescribtion": "Dein Bild ist noch nicht fertig. Wenn du jetzt gehst, sind die Linien weg.",
  "exitButtonYes": "Ja",
  "exitButtonCansel": "Nein",
  "excellent": "Super gemacht!",
  "next": "Weiter",
  "level": "Level",
  "onBoardCaptionZero": "Karopapier",
  "onBoardCaptionFirst": "Zwei Zahlen",
  "onBoardCaptionSecond": "Tippe zwei Punkte an",
  "onBoardCaptionThird": "Zeichne die Linie",
  "onBoardDescriptionZero": "Das ist Karopapier mit zwei Zahlenstrahlen, den Achsen. Die x-Achse geht von links nach rechts, die y-Achse von unten nach oben.",
  "onBoardDescriptionFirst": "Jeder Punkt hat zwei Zahlen, zum Beispiel (3; 4). Geh zuerst auf der x-Achse bis 3, dann nach oben bis 4.",
  "onBoardDescriptionSecond": "Wähle die Farbe der Linie. Tippe den ersten Punkt an, dann den zweiten.",
  "onBoardDescriptionThird": "Fahre mit dem Finger von einem Punkt zum anderen, und die Linie erscheint. Jedes fertige Bild kommt in deine Sammlung!",
  "onBoardStartButton": "Los geht’s!"
})";

// Only the texts this test looks at; the rest falls back to English, as any gap does.
const char* const kGermanLocalization = R"({
  "Main menu": {"subtitle": "Malen nach Koordinaten", "rangeEasy": "Zahlen von 0 bis 5",
                "rangeMedium": "Zahlen von 0 bis 10", "rangeHard": "Zahlen von −5 bis 5"},
  "Levels": {"levelEasy": "Leicht", "levelMedium": "Mittel", "levelHard": "Schwer", "choosePicture": "Wähle ein Level"},
  "Menu settings": {"Mark coordinates": "Markiere"},
  "Field scene": {"levelEasy": "Leicht", "levelMedium": "Mittel", "levelHard": "Schwer",
                  "chooseColor": "Richtige Farbe", "drawLineCaption": "Fahre mit dem Finger von {0} nach {1}"}
})";

// The three bands are 22 high and start at y 13, so they end at 13 + 3 * 22 = 79, inside the white
// card that runs from 6 to 88.
const char* const kGermanFlag = R"(<svg xmlns="http://www.w3.org/2000/svg" width="136" height="96" viewBox="0 0 136 96">
<rect x="6" y="12" width="124" height="82" rx="14" fill="#1B2333" opacity="0.15"/>
<rect x="6" y="6" width="124" height="82" rx="14" fill="#FFFFFF" stroke="#D6E4F5" stroke-width="3"/>
<rect x="13" y="13" width="110" height="22" fill="#1A1A1A"/>
<rect x="13" y="35" width="110" height="22" fill="#DD0000"/>
<rect x="13" y="57" width="110" height="22" fill="#FFCE00"/>
</svg>
)";

// The shipped resources, linked, with German added: the table extended by one row, the word,
// localization and sprite folders linked file by file so the new files can sit beside them.
struct GermanResources {
    TempFolder root;
    // Read before the constructor body changes the root, so it still names the shipped folder. The
    // destructor and the worksheet test both need it.
    std::string original = Resources::Root();

    // Builds the whole folder first and switches the root last. Nothing is copied: what is not
    // replaced or extended stays a link into the shipped folder.
    GermanResources() {
        const fs::path from(original), to(root.Path());
        for (const auto& entry : fs::directory_iterator(from)) {
            const std::string name = entry.path().filename().string();
            // Left out because the extended table is written under this name below; a link here
            // would point at the shipped table.
            if (name == "languages.json") continue;
            // These three must be real folders. If they were links themselves, the German files
            // written below would land in the shipped resources.
            if (name == "words" || name == "localization" || name == "sprites") {
                fs::create_directory(to / name);
                for (const auto& f : fs::directory_iterator(entry.path()))
                    fs::create_symlink(f.path(), to / name / f.path().filename());
            } else {
                fs::create_symlink(entry.path(), to / name);
            }
        }
        // Has to come before SetRoot, while the name still resolves to the shipped table; the
        // temporary folder has no languages.json yet.
        nlohmann::json table = nlohmann::json::parse(*Resources::LoadText("languages.json"));
        table["languages"].push_back(nlohmann::json::parse(kGermanRow));
        root.Write("languages.json", table.dump(2));
        root.Write("words/3_de.json", kGermanWords);
        root.Write("localization/de.json", kGermanLocalization);
        root.Write("sprites/flag_de.svg", kGermanFlag);
        // From here on resources are looked up in the temporary folder, so every file must already
        // be in place.
        Resources::SetRoot(root.Path());
    }
    // Runs before the members are destroyed, so the root never names a folder that is already
    // gone.
    ~GermanResources() { Resources::SetRoot(original); }
};

// Members are destroyed in reverse order: the game ends while the German folder is still the root,
// and only then is the shipped root put back.
struct FourthLanguageTest : ::testing::Test {
    GermanResources resources;  // before the game, so its start reads the four languages
    GameHarness game;

    // A failed ASSERT leaves only this function, not the test that called it, so the test goes on
    // with its next check.
    void Play(const std::string& script) {
        const ScriptResult r = game.Run(script);
        ASSERT_TRUE(r.ok) << r.Describe();
    }
    // With an empty label the text is read from the node itself, otherwise from the named
    // descendant. When something is missing it returns a marker such as "<no
    // GermanButton/Caption>", so the comparison fails with a readable message instead of a crash.
    std::string Text(const std::string& node, const std::string& label = "") {
        Node* n = game.Active(node);
        if (n && !label.empty()) n = n->Find(label);
        TextLabel* t = n ? n->GetComponent<TextLabel>() : nullptr;
        return t ? t->Text() : "<no " + node + "/" + label + ">";
    }
    // Call it only with the main menu showing. "Leicht" stands in both the word and the
    // localization table, but the range text only in the latter, so that check proves the
    // localization file was read.
    void ExpectGermanMainMenu() {
        EXPECT_EQ(Text("EasyButton", "Caption"), "Leicht");
        EXPECT_EQ(Text("MediumButton", "Caption"), "Mittel");
        EXPECT_EQ(Text("HardButton", "Caption"), "Schwer");
        EXPECT_EQ(Text("EasyButton", "Range"), "Zahlen von 0 bis 5");
        // A Latin script: the larger caption size, as English has.
        EXPECT_EQ(game.Active("EasyButton")->Find("Caption")->GetComponent<TextLabel>()->FontSize(), 56);
    }
};

}  // namespace

TEST_F(FourthLanguageTest, ChosenInTheSettingsPanelItIsSpokenOnTheMenuAndTheFieldAndKept) {
    ASSERT_TRUE(game.Launch().ok);
    // Stays valid across Relaunch(), which assigns a fresh value to the same instance rather than
    // making another one.
    StateManager* state = StateManager::GetInstance();
    ASSERT_EQ(state->language, Languages::English);
    Play("click MenuButton\nwait 0.3\nclick LanguagesButton\nwait 0.3\n");

    // Four buttons, each with its flag and name, one above the other inside the panel.
    const char* const buttons[] = {"EnglishButton", "RussianButton", "UkrainianButton", "GermanButton"};
    const RectF panel = game.Active("MenuPanel")->WorldRect();
    // y grows upwards, so the top edge of the panel is y + h. The loop then lowers this limit to
    // the bottom edge of each button in turn.
    float above = panel.y + panel.h;
    for (const char* b : buttons) {
        SCOPED_TRACE(b);
        Node* button = game.Active(b);
        ASSERT_NE(button, nullptr);
        const RectF r = button->WorldRect();
        EXPECT_LE(r.y + r.h, above) << "overlaps the row above it";
        EXPECT_GE(r.y, panel.y);
        above = r.y;
    }
    EXPECT_EQ(Text("GermanButton", "Caption"), "Deutsch");
    EXPECT_TRUE(game.Active("EnglishButton")->Find("Selected")->ActiveSelf());

    Play("click GermanButton\nwait 0.3\n");
    EXPECT_EQ(state->language, kGerman);
    EXPECT_EQ(LocalizationManager::SelectedLocaleCode(), "de");
    EXPECT_TRUE(game.Active("GermanButton")->Find("Selected")->ActiveSelf());
    EXPECT_FALSE(game.Active("EnglishButton")->Find("Selected")->ActiveSelf());
    // Read from disk while the panel is still open: choosing the language must save it without any
    // further step.
    auto saved = game.Saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->language, kGerman);

    Play("click MenuCloseButton\nwait 0.3\n");
    ExpectGermanMainMenu();

    Play("click EasyButton\nwait 0.5\nclick 1\nwait 0.5\n");
    // Points into the composition held by the state, so it must not be used after Relaunch(). The
    // two asserts below pin the coordinates that the expected texts and the taps repeat.
    const Line& line = state->currentComposition.at(0).lines.at(0);
    ASSERT_EQ(line.pointA, Vector2(1, 0));
    ASSERT_EQ(line.pointB, Vector2(5, 0));
    EXPECT_EQ(Text("InputCoordinateText"), "Markiere A(1; 0)");
    // Tap A, tap B, press on A, one move onto B, release: what a finger does.
    Play("grid-tap 1 0\n");
    EXPECT_EQ(Text("InputCoordinateText"), "Markiere B(5; 0)");
    Play("grid-tap 5 0\n");
    // The "drawLineCaption" of the localization table, with {0} and {1} replaced by the two named
    // points.
    EXPECT_EQ(Text("InputCoordinateText"), "Fahre mit dem Finger von A(1; 0) nach B(5; 0)");
    Play("grid-down 1 0\ngrid-move 5 0\ngrid-up 5 0\nwait 0.5\n");
    EXPECT_EQ(Progress::Instance()->ProgressCount(), 1) << "the line is not counted";

    // A new start of the game reads the fourth language back from the save.
    ASSERT_TRUE(game.Relaunch().ok);
    // Relaunch() sets the system language to "en" again and clears the state, so German can only
    // have come from the data folder.
    EXPECT_EQ(state->language, kGerman);
    EXPECT_EQ(LocalizationManager::SelectedLocaleCode(), "de");
    ExpectGermanMainMenu();
}

TEST_F(FourthLanguageTest, AGermanDeviceStartsInGermanAndTheRowSpeaksGerman) {
    // Must stand between the harness constructor, which sets "en", and Launch(), which leaves the
    // setting alone. Relaunch() would set it back to "en".
    Device::SetSystemLanguage("de");
    ASSERT_TRUE(game.Launch().ok);
    EXPECT_EQ(StateManager::GetInstance()->language, kGerman);
    ExpectGermanMainMenu();
    auto saved = game.Saved();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->language, kGerman);

    // The dictation's phrases and voice are the row's.
    EXPECT_EQ(speech_phrases::Point(kGerman, "A", {3, -2}), "A: drei, minus zwei");
    // Blue has index 5, counted from 0, and so picks "Blau", the sixth colour of the row, for {0}.
    EXPECT_EQ(speech_phrases::ColourNeeded(kGerman, ColorIndex::Blue), "Diese Linie braucht Blau.");
    EXPECT_EQ(LanguageOf(kGerman).voice, "de");
}

// Both runs are separate processes with the same arguments; only the resource folder in their
// environment differs. The accepted codes must therefore come from the table and not from the
// program.
TEST_F(FourthLanguageTest, TheWorksheetCommandTakesACodeOfTheTableItRunsWith) {
    const std::string pdf = game.data.File("sheet.pdf");
    const std::vector<std::string> args = {"--worksheet", "Easy", "1", "--output", pdf, "--language", "de"};
    BinaryRun shipped = BinaryRun::Of(args, {"GRIDPAPER_RESOURCES=" + resources.original});
    EXPECT_EQ(shipped.code, 2);
    EXPECT_EQ(shipped.ErrorLines(), std::vector<std::string>{"gridpaper: bad value 'de' for --language (expected en, ru or uk)"});

    BinaryRun german = BinaryRun::Of(args, {"GRIDPAPER_RESOURCES=" + resources.root.Path()});
    EXPECT_EQ(german.code, 0) << german.err;
    EXPECT_TRUE(fs::is_regular_file(pdf));
}
