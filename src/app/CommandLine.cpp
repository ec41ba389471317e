/*
 * Turns the argument list into launch options, or into a message and an exit code. Parse walks the
 * list once from left to right and stops at the first fault with code 2, or at a help request with
 * code 0; otherwise the exit code stays at -1 and the run may start. Rules that join several
 * options are tested after the walk, so the options may come in any order. Difficulty and language
 * names in the texts come from their tables, which keeps the help and the error lines in step with
 * the data.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "model/Difficulties.h"
#include "model/LanguageTable.h"

namespace {
constexpr int kMaxSide = 8192;  // beyond this a surface would not fit in memory, let alone a screen

// Reads a whole number from 1 to max, and the entire text must be digits. With max 8192, "540"
// gives 540, while "0", "9000", "54a", "+5" and an empty text give nothing. A number too large for
// int is refused through the error code.
std::optional<int> ParsePositive(const std::string& s, int max) {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty() || v < 1 || v > max) return std::nullopt;
    return v;
}

std::string Lower(std::string s) {
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes above 127 can be where char is signed.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// "Easy, Medium or Hard", from the difficulty table.
std::string DifficultyNames() {
    std::string names;
    const auto& rows = Difficulties::All();
    for (size_t i = 0; i < rows.size(); ++i) {
        // The separator goes before each name but the first. With three rows, i = 1 adds ", " and
        // i = 2, the last, adds " or "; with two rows only " or " appears.
        if (i > 0) names += i + 1 == rows.size() ? " or " : ", ";
        names += rows[i].name;
    }
    return names;
}
}  // namespace

std::string CommandLine::Usage() {
    // The text is built at each call because the difficulty names and language codes are read from
    // the tables.
    std::string usage = "usage: gridpaper [--data-dir DIR] [--size WxH] [--system-language CODE] [--offline|--online]\n"
           "                 [--headless] [--script FILE] [--log FILE] [--level DIFFICULTY N] [--verbose]\n"
           "                 [--renderer software|accelerated]\n"
           "       gridpaper --worksheet DIFFICULTY N|all --output FILE.pdf [--language CODE]\n"
           "\n"
           "  --data-dir DIR          folder for the save file and preferences\n"
           "  --size WxH              window size in pixels (default 540x960)\n"
           "  --system-language CODE  language the device reports, e.g. en, ru, uk\n"
           "  --offline, --online     pretend the internet is unreachable or reachable\n"
           "  --headless              run without a window (off-screen, fixed 1/60 s frames)\n"
           "  --script FILE           play a script of input and screenshots, then exit\n"
           "  --log FILE              also write the log to FILE\n"
           "  --level DIFFICULTY N    open level N of " + DifficultyNames() + " right after start-up\n"
           "  --verbose               also show the per-event trace lines on the terminal\n"
           "  --worksheet DIFFICULTY N|all  write the printable worksheet of level N (or of every\n"
           "                          level) of " + DifficultyNames() + ", with its answer key\n"
           "  --output FILE.pdf       where --worksheet writes\n"
           "  --language CODE         language of the worksheet: ";
    usage += LanguageTable::Current().CodeList(true);
    usage += "\n"
           "  --renderer KIND         draw the window with SDL's software renderer or the GPU's\n"
           "                          (default: the GPU's, unless its OpenGL is itself software)\n"
           "  --help                  show this text";
    return usage;
}

ParsedCommandLine CommandLine::Parse(const std::vector<std::string>& args) {
    ParsedCommandLine r;
    auto fail = [&](const std::string& line) {
        // Hands back a copy of the result, which may already hold options read earlier; the exit
        // code tells the caller not to use them.
        r.exitCode = 2;
        r.message = "gridpaper: " + line;
        return r;
    };
    // Both flags are kept until the walk is over, so a clash is found whichever comes first.
    bool offline = false, online = false;
    // These two wait outside the options because --output or --language may stand before the
    // --worksheet they belong to.
    std::string output, language;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // The option's value; another option in its place means the value is missing.
        auto value = [&]() -> const std::string* {
            // For "--log --verbose" the next argument begins with two dashes, so --log is reported
            // as lacking its file. An empty argument or one with a single dash does pass, which is
            // why the options that take a path also test for empty.
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) return nullptr;
            // Moving i here makes the loop step over the value, so it is not read again as an
            // option.
            return &args[++i];
        };
        // Takes effect where it stands: a fault earlier in the list is reported instead, and
        // whatever follows is not looked at.
        if (a == "--help" || a == "-h") {
            r.exitCode = 0;
            r.message = Usage();
            return r;
        } else if (a == "--data-dir") {
            const std::string* v = value();
            if (!v || v->empty()) return fail("--data-dir needs a folder");
            r.options.dataDir = *v;
        } else if (a == "--size") {
            const std::string* v = value();
            if (!v) return fail("--size needs a value like 540x960");
            size_t x = v->find('x');
            // "540x960" splits at position 3 into "540" and "960". Without an x both sides are
            // empty, and "540x960x2" fails because its second part is "960x2".
            auto w = x == std::string::npos ? std::nullopt : ParsePositive(v->substr(0, x), kMaxSide);
            auto h = x == std::string::npos ? std::nullopt : ParsePositive(v->substr(x + 1), kMaxSide);
            if (!w || !h)
                return fail("bad value '" + *v + "' for --size (expected WxH, whole numbers from 1 to " +
                            std::to_string(kMaxSide) + ", e.g. 540x960)");
            r.options.size = {static_cast<float>(*w), static_cast<float>(*h)};
        } else if (a == "--system-language") {
            const std::string* v = value();
            if (!v) return fail("--system-language needs a code like en");
            // Only the form is tested: two or three letters, so "EN" passes and is stored as "en",
            // while "en-US" is refused.
            bool letters = v->size() >= 2 && v->size() <= 3 &&
                           std::all_of(v->begin(), v->end(), [](unsigned char c) { return std::isalpha(c); });
            if (!letters) return fail("bad value '" + *v + "' for --system-language (expected a code like en, ru, uk)");
            r.options.systemLanguage = Lower(*v);
        } else if (a == "--offline") {
            offline = true;
        } else if (a == "--online") {
            online = true;
        } else if (a == "--headless") {
            r.options.headless = true;
        } else if (a == "--script") {
            const std::string* v = value();
            if (!v || v->empty()) return fail("--script needs a file");
            r.options.scriptPath = *v;
        } else if (a == "--verbose") {
            r.options.verbose = true;
        } else if (a == "--log") {
            const std::string* v = value();
            if (!v || v->empty()) return fail("--log needs a file");
            r.options.logPath = *v;
        } else if (a == "--level") {
            // Two arguments must follow: with i = 0 the list needs at least three entries. They
            // are taken directly, not through value(), so an option standing in their place is
            // reported as a bad difficulty or number.
            if (i + 2 >= args.size()) return fail("--level needs a difficulty and a number, e.g. --level Easy 3");
            const std::string& given = args[i + 1];
            const std::string& n = args[i + 2];
            std::string d = Lower(given);
            i += 2;
            LaunchOptions::Level level;
            // The table's own spelling is stored, not what was typed, because the name later
            // becomes part of the level's file path.
            if (const DifficultyRow* row = FindDifficulty(d)) level.difficulty = row->name;
            else return fail("bad difficulty '" + given + "' for --level (expected " + DifficultyNames() + ")");
            // The limit here only bounds the number; whether such a level exists is tested in
            // Application::Prepare, when the resource folder is known.
            auto num = ParsePositive(n, 100000);
            if (!num) return fail("bad level number '" + n + "' for --level (expected a whole number from 1)");
            level.number = *num;
            r.options.level = level;
        } else if (a == "--worksheet") {
            if (i + 2 >= args.size()) return fail("--worksheet needs a difficulty and a number or all, e.g. --worksheet Easy 3");
            const std::string& given = args[i + 1];
            const std::string& n = args[i + 2];
            std::string d = Lower(given);
            i += 2;
            LaunchOptions::Worksheet sheet;
            if (const DifficultyRow* row = FindDifficulty(d)) sheet.difficulty = row->name;
            else return fail("bad difficulty '" + given + "' for --worksheet (expected " + DifficultyNames() + ")");
            // For "all" in any letter case the number keeps its default; otherwise it must be a
            // whole number from 1 to 100000.
            if (Lower(n) != "all") {
                auto num = ParsePositive(n, 100000);
                if (!num) return fail("bad level number '" + n + "' for --worksheet (expected a whole number from 1, or all)");
                sheet.number = *num;
            }
            // A repeated --worksheet replaces the earlier one as a whole.
            r.options.worksheet = sheet;
        } else if (a == "--output") {
            const std::string* v = value();
            if (!v || v->empty()) return fail("--output needs a file");
            output = *v;
        } else if (a == "--language") {
            // Only the form here: the code is looked up once the run's resource folder is known.
            const std::string* v = value();
            if (!v) return fail("--language needs a code like en");
            std::string code = Lower(*v);
            bool letters = code.size() >= 2 && code.size() <= 3 &&
                           std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::isalpha(c); });
            if (!letters) return fail("bad value '" + *v + "' for --language (expected a code like en, ru, uk)");
            language = code;
        } else if (a == "--renderer") {
            const std::string* v = value();
            if (!v) return fail("--renderer needs software or accelerated");
            std::string kind = Lower(*v);
            // An accepted kind is stored in lower case, the form Application::RunWindowed compares
            // with.
            if (kind != "software" && kind != "accelerated")
                return fail("bad value '" + *v + "' for --renderer (expected software or accelerated)");
            r.options.renderer = kind;
        } else if (a.rfind("-", 0) == 0) {
            return fail("unknown option '" + a + "' (see --help)");
        } else {
            return fail("unexpected argument '" + a + "' (see --help)");
        }
    }
    if (offline && online) return fail("--offline and --online cannot be used together");
    if (r.options.worksheet) {
        if (output.empty()) return fail("--worksheet needs --output FILE.pdf");
        r.options.worksheet->output = output;
        // Without --language the worksheet uses the table's fallback language, so its code is
        // filled in either way.
        r.options.worksheet->language = language.empty() ? LanguageTable::Current().Fallback().code : language;
    } else if (!output.empty() || !language.empty()) {
        return fail("--output and --language go with --worksheet");
    }
    // -1 stands for neither flag, which leaves reachability without a forced answer.
    r.options.reachability = offline ? 0 : online ? 1 : -1;
    return r;
}
