/*
 * Drives the script runner against a small scene and checks what each command does and which
 * message a bad line gives. The fixture builds a world with a headless loop and hands the runner a
 * host whose callbacks step, capture and resize that loop. A script line thus becomes input
 * events, the loop feeds them to the scene, and the pad, the button and the logging components
 * record what arrived. The key and text tests add a component that notes its input at every
 * update, so they can check frames as well as values. The last tests leave the fixture and cover
 * script files and the real binary's exit codes.
 */
#include "app/ScriptRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/BinaryRun.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/ScriptHooks.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/headless/HeadlessLoop.h"

namespace fs = std::filesystem;

namespace {
// Records where presses land, in the engine's bottom-left pixels.
struct PointerLog : ComponentT<PointerLog>, IPointerHandler {
    std::vector<std::string> events;
    void OnPointerDown(const PointerEventData& e) override { Add("down", e); }
    void OnDrag(const PointerEventData& e) override { Add("move", e); }
    void OnPointerUp(const PointerEventData& e) override { Add("up", e); }
    // Fractions are cut off by the int casts. With the 400-pixel screen, the script's "move 40.5
    // 380" is recorded as "move 40,20".
    void Add(const char* what, const PointerEventData& e) {
        events.push_back(std::string(what) + " " + std::to_string(int(e.position.x)) + "," + std::to_string(int(e.position.y)));
    }
};

// A 300x400 screen: a pad filling the lower half, and a button "Go" at the top centre.
struct ScriptRunnerTest : ::testing::Test {
    // Declared before the loop that is created on it, so it is destroyed after the loop.
    World world;
    std::unique_ptr<HeadlessLoop> loop;
    ScriptHost host;
    PointerLog* pad = nullptr;
    Node* go = nullptr;
    int clicks = 0;
    // The process id keeps test processes that run at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("gridpaper_script_" + std::to_string(::getpid()));

    void SetUp() override {
        Log::SetQuiet(true);
        fs::create_directories(dir);
        loop = HeadlessLoop::Create(world, {300, 400});
        ASSERT_TRUE(loop);
        Node* canvas = world.SceneRoot()->AddChild("Canvas");
        canvas->AddComponent<Canvas>()->Fit(world.ScreenSize());
        // Node sizes are in canvas units and the scale factor is pixels per unit. Dividing by k
        // therefore pins the layout to real pixels whatever scale the canvas chose: the pad is 300
        // by 200 pixels and Go is 100 by 60.
        float k = canvas->GetComponent<Canvas>()->ScaleFactor();
        Node* padNode = canvas->AddChild("Pad");
        padNode->SetAnchor({0.5f, 0});
        padNode->SetPivot({0.5f, 0});
        padNode->SetSize({300 / k, 200 / k});
        pad = padNode->AddComponent<PointerLog>();
        go = canvas->AddChild("Go");
        go->SetAnchor({0.5f, 1});
        // Go's centre lies 50 pixels below the top edge. That is (150, 50) in a script and (150,
        // 350) in the engine's coordinates, and the tests below use both forms.
        go->SetLocalPosition({0, -50 / k, 0});
        go->SetSize({100 / k, 60 / k});
        go->AddComponent<Button>()->onClick = [this] { ++clicks; };
        host.world = &world;
        host.step = [this](const std::vector<InputEvent>& in) { loop->Step(in); };
        host.screenshot = [this](const std::string& p) { return loop->Screenshot(p); };
        // Resizing is a callback of the host, so a runner started without one has to refuse the
        // size command; the resize test checks that too.
        host.resize = [this](Vector2 size, std::string* error) { return loop->Resize(size, error); };
    }
    void TearDown() override {
        // The hook is static and outlives the test, while the grid test's lambda holds a reference
        // to a local vector. TearDown also runs after a failed assertion, so the hook never
        // dangles into the next test.
        ScriptHooks::gridToScreen = nullptr;
        fs::remove_all(dir);
        Log::SetQuiet(false);
    }
    ScriptResult Run(const std::string& text) { return ScriptRunner::Run(text, host); }
};
}  // namespace

TEST_F(ScriptRunnerTest, GoodScriptDrivesPointerClicksAndWritesScreenshot) {
    // The frame counter is global and keeps what earlier tests added, so only the difference from
    // here is meaningful.
    long frames0 = Time::frameCount;
    fs::path shot = dir / "shot.png";
    ScriptResult r = Run(
        "# a comment line\n"
        "\n"
        "frames 2\n"
        "wait 0.5   # thirty frames\n"
        "down 10 390\n"
        "move 40.5 380\n"
        "up 40 380\n"
        "tap 150 50\n"
        "click Go\n"
        "screenshot " + shot.string() + "\n");
    ASSERT_TRUE(r.ok) << r.Describe();
    // Script y counts from the top; the engine's from the bottom.
    EXPECT_EQ(pad->events, (std::vector<std::string>{"down 10,10", "move 40,20", "up 40,20"}));
    // One click comes from the tap at Go's centre and one from clicking the node by name.
    EXPECT_EQ(clicks, 2);
    // In order: 2 for frames, 30 for half a second at 60 frames a second, 3 for down, move and up,
    // 2 for the tap and 2 for the click. Comments, blank lines and the screenshot add none.
    EXPECT_EQ(Time::frameCount - frames0, 2 + 30 + 3 + 2 + 2);
    std::ifstream png(shot, std::ios::binary);
    // Zeroed so that a missing file fails the comparison below instead of comparing garbage. A PNG
    // starts with one non-text byte followed by the letters PNG, hence the offset of 1.
    char sig[8] = {};
    png.read(sig, 8);
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");
}

TEST_F(ScriptRunnerTest, GridCommandsGoThroughTheGameFieldHook) {
    std::vector<Vector2> asked;
    // Stands in for the game field: it notes the grid point asked for, puts every point with x up
    // to 10 on Go, and reports the rest as off the field.
    ScriptHooks::gridToScreen = [&](Vector2 g) -> std::optional<Vector2> {
        asked.push_back(g);
        if (g.x > 10) return std::nullopt;
        return Vector2{150, 350};  // the centre of Go
    };
    ScriptResult r = Run("grid-tap 3 -2\ngrid-down 1 1\ngrid-up 1 1\n");
    ASSERT_TRUE(r.ok) << r.Describe();
    // The tap makes one click, and the separate down and up together make the second.
    EXPECT_EQ(clicks, 2);
    // Three commands give three lookups, so grid-tap resolves its point once and uses it for both
    // press and release.
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0], (Vector2{3, -2}));
    EXPECT_EQ(Run("frames 1\ngrid-move 11 0\n").Describe(), "script line 2: grid point (11, 0) is not on the field");
}

TEST_F(ScriptRunnerTest, EachKindOfBadLineNamesItsLineAndReason) {
    // The list mixes lines that are malformed with lines that read well but cannot be carried out,
    // such as a missing node or a point off the screen. "grid-tap 1 2" fails because no hook is
    // installed in this test, 1e39 is beyond what a float can hold, and "1O" ends in a letter.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"jump 1 2", "unknown command 'jump'"},
        {"wait", "wait needs one number of seconds"},
        {"wait 1 2", "wait needs one number of seconds"},
        {"wait soon", "'soon' is not a number"},
        {"wait -1", "wait -1 is out of range (0 to 3600 seconds)"},
        {"frames 1.5", "frames needs a whole number, not '1.5'"},
        {"frames nan", "'nan' is not a number"},
        {"tap 10", "tap needs two numbers X Y"},
        {"move 10 1O", "'1O' is not a number"},
        {"grid-tap 1e39 0", "'1e39' is out of range"},
        {"grid-down 1", "grid-down needs two numbers GX GY"},
        {"click", "click needs a node name"},
        {"screenshot", "screenshot needs a file path"},
        {"key", "key needs a key name"},
        {"key Hyper", "unknown key 'Hyper'"},
        {"click Nowhere", "no active node named 'Nowhere'"},
        {"grid-tap 1 2", "no game field"},
        {"tap 301 10", "point (301, 10) is outside the 300x400 screen"},
        {"screenshot /nonexistent/folder/x.png", "cannot write the screenshot '/nonexistent/folder/x.png'"},
        {"size", "size needs WIDTHxHEIGHT in whole pixels, e.g. 540x960"},
        {"size 540 960", "size needs WIDTHxHEIGHT in whole pixels, e.g. 540x960"},
        {"size 540x96.5", "size needs WIDTHxHEIGHT in whole pixels, e.g. 540x960"},
        {"size x960", "size needs WIDTHxHEIGHT in whole pixels, e.g. 540x960"},
        {"size 540x0", "size 540x0 is out of range (64 to 8192 pixels a side)"},
        {"size 99999x960", "size 99999x960 is out of range (64 to 8192 pixels a side)"},
        {"text", "text needs its text in double quotes, e.g. text \"My cat\""},
        {"text cat", "text needs its text in double quotes, e.g. text \"My cat\""},
        {"text \"cat", "text has no closing quote"},
        {"text \"\"", "text needs something to type"},
        {"text \"cat\" dog", "text has more after its closing quote"},
        {"text \"a\tb\"", "text must be UTF-8 without control characters"},
        {"text \"\xD0\"", "text must be UTF-8 without control characters"},
    };
    for (const auto& [line, reason] : cases) {
        // The bad line is always the third, after a command and a comment. This shows that comment
        // lines are counted and that both kinds of failure report the same way.
        ScriptResult r = Run("frames 1\n# comment\n" + line + "\nframes 1\n");
        EXPECT_FALSE(r.ok) << line;
        EXPECT_EQ(r.Describe(), "script line 3: " + reason) << line;
    }
}

TEST_F(ScriptRunnerTest, SizeResizesTheOutputAsAWindowResizeDoes) {
    fs::path shot = dir / "resized.png";
    // Taller than before: a tap below the old bottom edge is now on the screen.
    ScriptResult r = Run("size 200x500\ntap 100 480\nscreenshot " + shot.string() + "\n");
    ASSERT_TRUE(r.ok) << r.Describe();
    EXPECT_EQ(world.ScreenSize(), (Vector2{200, 500}));
    // The canvas is 768 units wide, so 200 pixels give a scale of 200 / 768 and the 500-pixel
    // height becomes 1920 units. The comparison is exact, which is why the expected value is
    // worked out in float as well.
    EXPECT_EQ(world.SceneRoot()->FindChild("Canvas")->Size().y, 500 / (200 / 768.0f)) << "the canvas followed";
    EXPECT_EQ(Run("tap 250 10\n").Describe(), "script line 1: point (250, 10) is outside the 200x500 screen");
    // This overload gets just the world and the backend, with no resize callback, so the command
    // fails with a reason instead of being ignored.
    EXPECT_EQ(ScriptRunner::Run("size 200x300\n", world, loop->Backend()).Describe(),
              "script line 1: this output cannot be resized");
    std::ifstream png(shot, std::ios::binary);
    char head[24] = {};
    png.read(head, 24);
    // Reads a big-endian 32-bit number. The casts matter where char is signed: a byte of 0x80 or
    // more would otherwise extend its sign over the higher bits. In a PNG the width starts at byte
    // 16 and the height at byte 20, after the signature and the first chunk's length and type.
    auto be32 = [&](int at) {
        return (static_cast<unsigned char>(head[at]) << 24) | (static_cast<unsigned char>(head[at + 1]) << 16) |
               (static_cast<unsigned char>(head[at + 2]) << 8) | static_cast<unsigned char>(head[at + 3]);
    };
    EXPECT_EQ(be32(16), 200u);
    EXPECT_EQ(be32(20), 500u);
}

TEST_F(ScriptRunnerTest, BadLineStopsTheScriptBeforeAnythingRunsAndInactiveNodesCannotBeClicked) {
    EXPECT_EQ(Run("click Go\nclick Go extra words\ntap 1 2 3\n").Describe(), "script line 3: tap needs two numbers X Y");
    EXPECT_EQ(clicks, 0);
    go->SetActive(false);
    EXPECT_EQ(Run("click Go\n").Describe(), "script line 1: no active node named 'Go'");
    EXPECT_EQ(clicks, 0);
}

namespace {
// Notes each frame's keys the way game code reads them.
struct KeyLog : ComponentT<KeyLog> {
    // Gets an entry for every update, empty ones included, so its length is also the number of
    // frames that ran.
    std::vector<std::vector<int>> frames;
    void Update() override {
        std::vector<int> down;
        // The order of this list decides the order within an entry, so Escape comes before Back in
        // the expected values.
        for (int k : {Key::Escape, Key::Back, Key::Left, Key::Return, Key::Space, Key::Tab, int('1'), int('c')})
            if (Input::GetKeyDown(k)) down.push_back(k);
        frames.push_back(down);
    }
};
}  // namespace

TEST_F(ScriptRunnerTest, KeyPressesAKeyForOneFrameAndEscapeIsAlsoBack) {
    auto* log = world.SceneRoot()->AddChild("Keys")->AddComponent<KeyLog>();
    // "return" in lower case and "C" for the key 'c' show that the case of a key name does not
    // matter.
    ScriptResult r = Run("frames 1\nkey Escape\nkey Left\nkey return\nkey Space\nkey Tab\nkey 1\nkey C\n");
    ASSERT_TRUE(r.ok) << r.Describe();
    std::vector<std::vector<int>> pressed;
    for (auto& f : log->frames)
        if (!f.empty()) pressed.push_back(f);
    EXPECT_EQ(pressed, (std::vector<std::vector<int>>{{Key::Escape, Key::Back}, {Key::Left}, {Key::Return}, {Key::Space},
                                                       {Key::Tab}, {'1'}, {'c'}}));
    // Each press is followed by a frame with the key up again.
    EXPECT_EQ(log->frames.size(), 1u + 7 * 2);
}

namespace {
// Notes each frame's typed text.
struct TypedLog : ComponentT<TypedLog> {
    std::vector<std::string> frames;
    void Update() override { frames.push_back(Input::TextTyped()); }
};
}  // namespace

TEST_F(ScriptRunnerTest, TextTypesOneCharacterAFrameQuotesAndHashesIncluded) {
    auto* log = world.SceneRoot()->AddChild("Typed")->AddComponent<TypedLog>();
    // Without the C++ escapes, the quoted part holds an escaped quote, a hash and an escaped
    // backslash. A hash inside the quotes is typed; the one after the closing quote starts a
    // comment.
    ScriptResult r = Run("frames 1\ntext \"Кіт \\\"#1\\\\\"  # a comment\n");
    ASSERT_TRUE(r.ok) << r.Describe();
    std::vector<std::string> typed;
    for (auto& f : log->frames)
        if (!f.empty()) typed.push_back(f);
    // The Cyrillic letters take two bytes each in UTF-8 but arrive whole, so the text is split by
    // character and not by byte.
    EXPECT_EQ(typed, (std::vector<std::string>{"К", "і", "т", " ", "\"", "#", "1", "\\"}));
    EXPECT_EQ(log->frames.size(), 1u + 8) << "no frame between the characters and none after";
}

TEST_F(ScriptRunnerTest, CommandsAfterTheGameQuitFail) {
    go->GetComponent<Button>()->onClick = [this] { world.Quit(); };
    // Quitting is not an error for the command that causes it. The state stays in the world, so
    // the next script fails at its first command.
    EXPECT_TRUE(Run("click Go\n").ok);
    EXPECT_EQ(Run("frames 1\n").Describe(), "script line 1: the game has quit");
}

TEST(ScriptFileTest, UnreadableScriptGivesAReason) {
    std::string error;
    EXPECT_FALSE(ScriptRunner::ReadFile("/nonexistent/script.txt", &error));
    EXPECT_EQ(error, "cannot read the script '/nonexistent/script.txt': No such file or directory");
    EXPECT_FALSE(ScriptRunner::ReadFile(fs::temp_directory_path().string(), &error));
    EXPECT_NE(error.find("it is a folder"), std::string::npos);
}

TEST(ScriptBinaryTest, TheBinaryRunsScriptsAndReportsFailuresWithExitCodes) {
    fs::path dir = fs::temp_directory_path() / ("gridpaper_bin_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    auto write = [&](const std::string& name, const std::string& text) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the binary opens it.
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    };
    std::string shot = (dir / "demo.png").string();
    // The data folder does not exist yet, so this is a first launch and the onboarding button is
    // there to click.
    std::string good = write("good.txt", "frames 2\nclick OnboardingStartButton\nscreenshot " + shot + "\n");
    BinaryRun ok = BinaryRun::Of({"--headless", "--data-dir", (dir / "data").string(), "--script", good});
    EXPECT_EQ(ok.code, 0) << ok.err;
    EXPECT_TRUE(fs::exists(shot));

    std::string bad = write("bad.txt", "frames 1\nclick NoSuchButton\n");
    BinaryRun failed = BinaryRun::Of({"--headless", "--data-dir", (dir / "data").string(), "--script", bad});
    EXPECT_EQ(failed.code, 1);
    EXPECT_EQ(failed.ErrorLines(), (std::vector<std::string>{"script line 2: no active node named 'NoSuchButton'"}));

    BinaryRun missing = BinaryRun::Of({"--headless", "--script", (dir / "absent.txt").string()});
    // Exit code 1 means that a script line failed, and 2 that the script could not be read at all.
    EXPECT_EQ(missing.code, 2);
    EXPECT_EQ(missing.ErrorLines(),
              (std::vector<std::string>{"gridpaper: cannot read the script '" + (dir / "absent.txt").string() +
                                        "': No such file or directory"}));
    fs::remove_all(dir);
}
