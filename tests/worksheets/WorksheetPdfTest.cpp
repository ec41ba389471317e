// Writes worksheets through the real binary and reads them back as a reader would: the page
// count and size (pdfinfo), the words (pdftotext) and the drawn grid (pdftoppm).
#include <cairo.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/BinaryRun.h"

namespace fs = std::filesystem;

namespace {
// Runs a shell command and returns all of its standard output. The exit status is not passed on
// and a failed popen gives an empty string, so callers judge a command by the text they find.
std::string Output(const std::string& command) {
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return out;
    std::array<char, 4096> buf;
    for (size_t n; (n = fread(buf.data(), 1, buf.size(), p)) > 0;) out.append(buf.data(), n);
    pclose(p);
    return out;
}

nlohmann::json ReadJson(const fs::path& p) {
    std::ifstream in(p);
    return nlohmann::json::parse(in);
}

// The first parent_path drops the binary's file name and the other two climb two folders, so
// /a/b/c/prog leads to /a/resources.
fs::path Resources() { return fs::path(GRIDPAPER_BINARY).parent_path().parent_path().parent_path() / "resources"; }

// Applied to both the page text and the expected words, so line breaks and spacing chosen by the
// layout or by pdftotext cannot break a match. The cast matters for UTF-8 text, whose bytes may be
// negative as char, which isspace does not accept.
std::string NoSpace(const std::string& s) {
    std::string r;
    for (char c : s)
        if (!std::isspace(static_cast<unsigned char>(c))) r += c;
    return r;
}

// Negative numbers are expected with the minus sign U+2212, not the ASCII hyphen, so -3 is looked
// for as −3.
std::string Number(int v) { return v < 0 ? "\u2212" + std::to_string(-v) : std::to_string(v); }

// The process id keeps parallel runs apart. Tests in one process share the folder, which may
// already exist, so their file names must differ.
fs::path TempDir() {
    fs::path d = fs::temp_directory_path() / ("gridpaper_ws_" + std::to_string(::getpid()));
    fs::create_directories(d);
    return d;
}

struct Rgb {
    int r, g, b;
    bool White() const { return r > 240 && g > 240 && b > 240; }
};

// Owns the cairo surface and destroys it once, so pass it by reference: a copy would hold the same
// pointer.
class Png {
public:
    explicit Png(const fs::path& p) : s_(cairo_image_surface_create_from_png(p.c_str())) {}
    ~Png() { cairo_surface_destroy(s_); }
    // Cairo reports a load failure through the surface's status rather than a null pointer, so
    // check this before reading sizes or pixels.
    bool Ok() const { return cairo_surface_status(s_) == CAIRO_STATUS_SUCCESS; }
    int Width() const { return cairo_image_surface_get_width(s_); }
    int Height() const { return cairo_image_surface_get_height(s_); }
    // Rows are stepped by stride, in bytes, because cairo may pad them beyond the width. Each
    // pixel is a 32-bit value with red in bits 16 to 23, so 0x336699 gives 51, 102, 153. The
    // coordinates are not checked and must lie inside the image.
    Rgb At(int x, int y) const {
        const unsigned char* row = cairo_image_surface_get_data(s_) + y * cairo_image_surface_get_stride(s_);
        uint32_t px = reinterpret_cast<const uint32_t*>(row)[x];
        return {static_cast<int>(px >> 16 & 255), static_cast<int>(px >> 8 & 255), static_cast<int>(px & 255)};
    }

private:
    cairo_surface_t* s_;
};

// Grid of the pages, in points from the top-left (15 cm square, centred on A4).
constexpr double kLeft = (595.2756 - 425.2) / 2, kTop = 140, kSide = 425.2;
}  // namespace

TEST(WorksheetPdfTest, EveryDifficultyInEveryLanguageHoldsTheLevelsPointsInOrder) {
    struct Case {
        const char* difficulty;
        int number;
        const char* language;
    };
    const Case cases[] = {{"Easy", 5, "en"},    {"Easy", 30, "ru"},  {"Easy", 12, "uk"},
                          {"Medium", 1, "en"},  {"Medium", 50, "ru"}, {"Medium", 23, "uk"},
                          {"Hard", 117, "en"},  {"Hard", 7, "ru"},   {"Hard", 64, "uk"}};
    const fs::path dir = TempDir();
    for (const Case& c : cases) {
        std::string label = std::string(c.difficulty) + " " + std::to_string(c.number) + " " + c.language;
        fs::path pdf = dir / (label + ".pdf");
        // The label holds spaces, as in "Easy 5 en", which is why the shell commands below put the
        // path in quotes.
        BinaryRun run = BinaryRun::Of({"--worksheet", c.difficulty, std::to_string(c.number), "--output", pdf.string(),
                                       "--language", c.language});
        ASSERT_EQ(run.code, 0) << label << ": " << run.err;

        std::string info = Output("pdfinfo '" + pdf.string() + "'");
        // The closing newline makes the count exact: 20 pages would not match.
        EXPECT_NE(info.find("Pages:           2\n"), std::string::npos) << label << "\n" << info;
        EXPECT_NE(info.find("(A4)"), std::string::npos) << label << "\n" << info;

        auto level = ReadJson(Resources() / "PointSourceJsons" / c.difficulty /
                              ("gc_level" + std::to_string(c.number) + ".json"));
        auto words = ReadJson(Resources() / "localization" / (std::string(c.language) + ".json"));
        // In content order: a long dictation is set in two columns, which a layout reading
        // would interleave line by line.
        std::string page1 = NoSpace(Output("pdftotext -raw -f 1 -l 1 '" + pdf.string() + "' -"));
        std::string page2 = NoSpace(Output("pdftotext -f 2 -l 2 '" + pdf.string() + "' -"));

        // Every point in drawing order; a point shared by two lines in a row may be told once.
        size_t at = 0, found = 0, total = 0;
        // Only the directly preceding token is compared, so a point the drawing returns to later
        // must be printed again.
        std::string last;
        for (const auto& task : level["tasks"]) {
            for (int end = 0; end < 2; ++end) {
                const auto& p = task["points"][end];
                std::string token = p["name"].get<std::string>() + "(" + Number(p["x"].get<int>()) + ";" +
                                    Number(p["y"].get<int>()) + ")";
                if (token == last) continue;
                last = token;
                ++total;
                // Searching from the end of the previous match is what checks the order. With name
                // A, x -3 and y 2 the token is A(−3;2). On a miss the offset stays put, so later
                // points are still checked and reported.
                size_t pos = page1.find(token, at);
                if (pos == std::string::npos) {
                    ADD_FAILURE() << label << ": " << token << " missing after offset " << at;
                    continue;
                }
                at = pos + token.size();
                ++found;
            }
        }
        EXPECT_EQ(found, total) << label;
        EXPECT_NE(page1.find(NoSpace(words["Worksheet"]["liftPencil"].get<std::string>())), std::string::npos) << label;
        std::string firstColour = level["tasks"][0]["color"].get<std::string>();
        // Builds the key of the translated colour word: red becomes colorRed.
        firstColour[0] = static_cast<char>(std::toupper(firstColour[0]));
        std::string colourWord = words["Field scene"]["color" + firstColour].get<std::string>();
        EXPECT_NE(page1.find(NoSpace(colourWord) + ":"), std::string::npos) << label << " " << colourWord;
        // The answer key names the picture in the chosen language; the dictation page does not.
        std::string name = NoSpace(words["Game Names"][level["title"].get<std::string>()].get<std::string>());
        EXPECT_NE(page2.find(name), std::string::npos) << label << " " << name;
        EXPECT_EQ(page1.find(name), std::string::npos) << label << " gives the picture away";
    }
}

TEST(WorksheetPdfTest, PagesShowTheGridWhereItBelongsAndTheAnswerInColour) {
    const fs::path dir = TempDir();
    fs::path pdf = dir / "hard5.pdf";
    ASSERT_EQ(BinaryRun::Of({"--worksheet", "Hard", "5", "--output", pdf.string()}).code, 0);
    std::string base = (dir / "hard5").string();
    // At 72 dpi one pixel is one point, so the grid constants serve directly as pixel positions.
    // pdftoppm adds the page number to the base name, giving hard5-1.png and hard5-2.png.
    Output("pdftoppm -r 72 -png '" + pdf.string() + "' '" + base + "'");
    Png blank(base + "-1.png"), answer(base + "-2.png");
    ASSERT_TRUE(blank.Ok() && answer.Ok());
    EXPECT_NEAR(blank.Width(), 595, 1);  // A4 at 72 dpi, rounded up
    EXPECT_NEAR(blank.Height(), 842, 1);

    const double cell = kSide / 10;
    // Samples a line at 100 evenly spaced places, t from 0 to 0.99, and returns how many are not
    // white. The pick function turns t into a pixel.
    auto count = [&](const Png& png, auto pick) {
        int inked = 0;
        for (int i = 0; i < 100; ++i) inked += !pick(png, i / 100.0).White();
        return inked;
    };
    // The outer rulings and the two axes through the middle are drawn along their whole length...
    auto leftEdge = [&](const Png& p, double t) { return p.At(static_cast<int>(kLeft), static_cast<int>(kTop + 4 + t * (kSide - 8))); };
    // Sampling starts 4 points in from one corner and stays at least 4 short of the other, here
    // from x 89 to 502 on a grid that runs from 85 to 510.
    auto topEdge = [&](const Png& p, double t) { return p.At(static_cast<int>(kLeft + 4 + t * (kSide - 8)), static_cast<int>(kTop)); };
    auto yAxis = [&](const Png& p, double t) {
        return p.At(static_cast<int>(kLeft + kSide / 2), static_cast<int>(kTop + 4 + t * (kSide - 8)));
    };
    for (const Png* p : {&blank, &answer}) {
        EXPECT_GE(count(*p, leftEdge), 95);
        EXPECT_GE(count(*p, topEdge), 95);
        EXPECT_GE(count(*p, yAxis), 90);  // the numbers' paper patches cut it where they sit
    }
    // ...while the quarter points of the cells and the margins beside the grid stay white.
    int whiteCells = 0;
    // The first sample is a quarter of a 42.52 point cell in from the corner, at pixel (95, 150),
    // clear of the cell's edges.
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j)
            whiteCells += blank.At(static_cast<int>(kLeft + (i + 0.25) * cell), static_cast<int>(kTop + (j + 0.25) * cell)).White();
    EXPECT_EQ(whiteCells, 100);
    EXPECT_TRUE(blank.At(20, 300).White());
    EXPECT_TRUE(blank.At(580, 300).White());

    // The answer key draws the picture's first line in its colour, halfway along it.
    auto level = ReadJson(Resources() / "PointSourceJsons/Hard/gc_level5.json");
    const auto& pts = level["tasks"][0]["points"];
    double gx = (pts[0]["x"].get<int>() + pts[1]["x"].get<int>()) / 2.0;
    double gy = (pts[0]["y"].get<int>() + pts[1]["y"].get<int>()) / 2.0;
    // Grid coordinates run from -5 to 5 with y upwards, while pixels count down from the top,
    // hence 5 - gy. A midpoint of (1, 4.5) lands on pixel (340, 161).
    int px = static_cast<int>(kLeft + (gx + 5) * cell), py = static_cast<int>(kTop + (5 - gy) * cell);
    Rgb onLine = answer.At(px, py);
    EXPECT_FALSE(onLine.White());
    // The midpoint may fall on a ruling, so the blank page may show white or a colour with more
    // blue than red there.
    EXPECT_TRUE(blank.At(px, py).White() || blank.At(px, py).b > blank.At(px, py).r)  // a ruling at most
        << blank.At(px, py).r << "," << blank.At(px, py).g << "," << blank.At(px, py).b;
    // More red than blue tells the drawn line from a bluish ruling. This relies on the colour of
    // the first line in Hard 5, so a change to that level's data can call for another check here.
    EXPECT_GT(onLine.r, onLine.b) << "the first line of Hard 5 is " << level["tasks"][0]["color"];
}

TEST(WorksheetPdfTest, AllWritesEveryLevelOfTheDifficultyAndErrorsSayWhy) {
    const fs::path dir = TempDir();
    fs::path pdf = dir / "easy-all.pdf";
    BinaryRun all = BinaryRun::Of({"--worksheet", "Easy", "all", "--output", pdf.string(), "--language", "uk"});
    ASSERT_EQ(all.code, 0) << all.err;
    // Easy has 30 levels with two pages each, which makes 60.
    EXPECT_NE(Output("pdfinfo '" + pdf.string() + "'").find("Pages:           60\n"), std::string::npos);

    // 31 is one past the last Easy level. The number is well formed, so the run fails with code 1,
    // not the 2 that parsing gives for bad options, and no output file may be left behind.
    BinaryRun tooFar = BinaryRun::Of({"--worksheet", "Easy", "31", "--output", (dir / "no.pdf").string()});
    EXPECT_EQ(tooFar.code, 1);
    EXPECT_NE(tooFar.err.find("there is no level Easy 31 (1 to 30)"), std::string::npos) << tooFar.err;
    EXPECT_FALSE(fs::exists(dir / "no.pdf"));

    // The folder named missing is never created here, so the output path cannot be opened, and the
    // program must report that instead of creating the folder.
    BinaryRun noFolder = BinaryRun::Of({"--worksheet", "Easy", "1", "--output", (dir / "missing" / "x.pdf").string()});
    EXPECT_EQ(noFolder.code, 1);
    EXPECT_NE(noFolder.err.find("cannot write"), std::string::npos) << noFolder.err;
}
