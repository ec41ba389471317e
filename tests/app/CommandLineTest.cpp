#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/BinaryRun.h"

namespace {
struct BadCase {
    std::vector<std::string> args;
    std::string message;
};

const std::vector<BadCase> kBad = {
    {{"--foo"}, "gridpaper: unknown option '--foo' (see --help)"},
    {{"-x"}, "gridpaper: unknown option '-x' (see --help)"},
    {{"level3"}, "gridpaper: unexpected argument 'level3' (see --help)"},
    {{"--size"}, "gridpaper: --size needs a value like 540x960"},
    {{"--size", "--headless"}, "gridpaper: --size needs a value like 540x960"},
    {{"--size", "540"}, "gridpaper: bad value '540' for --size (expected WxH, whole numbers from 1 to 8192, e.g. 540x960)"},
    {{"--size", "0x960"}, "gridpaper: bad value '0x960' for --size (expected WxH, whole numbers from 1 to 8192, e.g. 540x960)"},
    {{"--size", "-5x960"}, "gridpaper: bad value '-5x960' for --size (expected WxH, whole numbers from 1 to 8192, e.g. 540x960)"},
    {{"--size", "54.5x960"}, "gridpaper: bad value '54.5x960' for --size (expected WxH, whole numbers from 1 to 8192, e.g. 540x960)"},
    {{"--size", "99999x960"}, "gridpaper: bad value '99999x960' for --size (expected WxH, whole numbers from 1 to 8192, e.g. 540x960)"},
    {{"--level", "Easy"}, "gridpaper: --level needs a difficulty and a number, e.g. --level Easy 3"},
    {{"--level", "Extreme", "3"}, "gridpaper: bad difficulty 'Extreme' for --level (expected Easy, Medium or Hard)"},
    {{"--level", "Easy", "0"}, "gridpaper: bad level number '0' for --level (expected a whole number from 1)"},
    {{"--level", "Hard", "two"}, "gridpaper: bad level number 'two' for --level (expected a whole number from 1)"},
    {{"--system-language", "english!"}, "gridpaper: bad value 'english!' for --system-language (expected a code like en, ru, uk)"},
    {{"--system-language"}, "gridpaper: --system-language needs a code like en"},
    {{"--script"}, "gridpaper: --script needs a file"},
    {{"--log"}, "gridpaper: --log needs a file"},
    {{"--data-dir", ""}, "gridpaper: --data-dir needs a folder"},
    {{"--offline", "--online"}, "gridpaper: --offline and --online cannot be used together"},
    {{"--renderer"}, "gridpaper: --renderer needs software or accelerated"},
    {{"--renderer", "opengl"}, "gridpaper: bad value 'opengl' for --renderer (expected software or accelerated)"},
};
}  // namespace

TEST(CommandLineTest, BadOptionsGiveOneLineAndExitCode2) {
    for (const auto& c : kBad) {
        std::string shown;
        for (auto& a : c.args) shown += "[" + a + "]";
        ParsedCommandLine p = CommandLine::Parse(c.args);
        EXPECT_EQ(p.exitCode, 2) << shown;
        EXPECT_EQ(p.message, c.message) << shown;
        EXPECT_EQ(p.message.find('\n'), std::string::npos) << shown;
    }
}

TEST(CommandLineTest, GoodOptionsAreParsed) {
    ParsedCommandLine p = CommandLine::Parse({"--data-dir", "/tmp/d", "--size", "1080x1920", "--system-language", "RU",
                                              "--offline", "--headless", "--script", "s.txt", "--log", "g.log",
                                              "--level", "medium", "12", "--verbose"});
    ASSERT_EQ(p.exitCode, -1) << p.message;
    const LaunchOptions& o = p.options;
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.size, (Vector2{1080, 1920}));
    EXPECT_EQ(o.systemLanguage, "ru");
    EXPECT_EQ(o.reachability, 0);
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.scriptPath, "s.txt");
    EXPECT_EQ(o.logPath, "g.log");
    ASSERT_TRUE(o.level.has_value());
    EXPECT_EQ(o.level->difficulty, "Medium");
    EXPECT_EQ(o.level->number, 12);
    EXPECT_TRUE(o.verbose);

    ParsedCommandLine defaults = CommandLine::Parse({});
    EXPECT_EQ(defaults.exitCode, -1);
    EXPECT_EQ(defaults.options.size, (Vector2{540, 960}));
    EXPECT_EQ(defaults.options.reachability, -1);
    EXPECT_FALSE(defaults.options.headless);
    EXPECT_FALSE(defaults.options.level.has_value());
    EXPECT_FALSE(defaults.options.verbose);
    EXPECT_EQ(CommandLine::Parse({"--online"}).options.reachability, 1);
    EXPECT_EQ(defaults.options.renderer, "");
    EXPECT_EQ(CommandLine::Parse({"--renderer", "Software"}).options.renderer, "software");
    EXPECT_EQ(CommandLine::Parse({"--renderer", "accelerated"}).options.renderer, "accelerated");

    ParsedCommandLine help = CommandLine::Parse({"--headless", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.message.find("--level DIFFICULTY N"), std::string::npos);
    EXPECT_NE(help.message.find("--renderer software|accelerated"), std::string::npos);
}

TEST(CommandLineTest, TheBinaryPrintsOneLineAndExits2OnBadOptions) {
    for (const auto& args : std::vector<std::vector<std::string>>{{"--foo"}, {"--size", "axb"}, {"--level", "Easy", "-1"}}) {
        BinaryRun r = BinaryRun::Of(args);
        EXPECT_EQ(r.code, 2) << args[0];
        EXPECT_EQ(r.err, CommandLine::Parse(args).message + "\n") << args[0];
    }
    BinaryRun help = BinaryRun::Of({"--help"});
    EXPECT_EQ(help.code, 0);
    EXPECT_EQ(help.out, CommandLine::Usage() + "\n");
}

TEST(CommandLineTest, TraceLinesReachTheTerminalOnlyWithVerboseAndTheLogFileAlways) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("gridpaper_verbose_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // A tap and a drag on the field: every one of them leaves trace lines.
    std::ofstream(dir / "play.txt") << "wait 1\ngrid-tap 1 0\ngrid-down 1 0\ngrid-move 5 0\ngrid-up 5 0\nwait 0.1\n";
    auto count = [](const std::string& text, const std::string& line) {
        size_t n = 0;
        for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++n;
        return n;
    };
    for (bool verbose : {false, true}) {
        SCOPED_TRACE(verbose ? "--verbose" : "default");
        const fs::path log = dir / (verbose ? "verbose.log" : "quiet.log");
        std::vector<std::string> args{"--headless", "--data-dir", (dir / "data").string(), "--level", "Easy", "1",
                                      "--script", (dir / "play.txt").string(), "--log", log.string()};
        if (verbose) args.push_back("--verbose");
        BinaryRun r = BinaryRun::Of(args, {"SDL_AUDIODRIVER=dummy"});
        ASSERT_EQ(r.code, 0) << r.err;
        std::ifstream in(log);
        const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_GT(count(file, "[debug] 9\n"), 0u) << "the log file has the trace";
        EXPECT_GT(count(file, "[debug] 11\n"), 0u);
        EXPECT_GT(count(file, "[info] ============== STATE: SecondPointDetect"), 0u) << "and the state lines";
        EXPECT_EQ(count(r.err, "[debug] "), verbose ? count(file, "[debug] ") : 0u);
        EXPECT_GT(count(r.err, "[info] ============== STATE: SecondPointDetect"), 0u) << "state lines stay on the terminal";
    }
    fs::remove_all(dir);
}
