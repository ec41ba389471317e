#include "app/CommandLine.h"

#include <gtest/gtest.h>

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
                                              "--level", "medium", "12"});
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

    ParsedCommandLine defaults = CommandLine::Parse({});
    EXPECT_EQ(defaults.exitCode, -1);
    EXPECT_EQ(defaults.options.size, (Vector2{540, 960}));
    EXPECT_EQ(defaults.options.reachability, -1);
    EXPECT_FALSE(defaults.options.headless);
    EXPECT_FALSE(defaults.options.level.has_value());
    EXPECT_EQ(CommandLine::Parse({"--online"}).options.reachability, 1);

    ParsedCommandLine help = CommandLine::Parse({"--headless", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.message.find("--level DIFFICULTY N"), std::string::npos);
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
