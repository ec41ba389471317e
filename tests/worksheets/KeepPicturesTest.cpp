// The real binary, headless: a child finishes Easy level 1, prints it and saves it twice from
// the congratulation card, then opens the collection, taps the picture and saves the poster.
// The files are read back as their users would: the PDF's pages and the PNGs' pixels.
#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "../acceptance/LevelScript.h"
#include "app/BinaryRun.h"

namespace fs = std::filesystem;

namespace {
// Gives the program a throwaway directory tree for its data, documents, pictures and home, so the
// tests can look for saved files at known paths and leave the user's own folders alone.
class KeepPicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time apart. Ids are reused, so
        // leftovers under the same name are cleared first.
        root = fs::temp_directory_path() / ("gridpaper_keep_" + std::to_string(::getpid()));
        fs::remove_all(root);
        for (const char* d : {"data", "Documents", "Pictures", "home"}) fs::create_directories(root / d);
    }
    void TearDown() override {
        // After a failure the files stay for a look at the screenshots and saved pictures.
        if (!HasFailure()) fs::remove_all(root);
    }

    BinaryRun Play(const std::string& script, const std::vector<std::string>& extra = {}) {
        fs::path file = root / "script.txt";
        // The temporary stream closes at the end of this statement, so the script is fully on disk
        // before the program reads it.
        std::ofstream(file) << script;
        std::vector<std::string> args = {"--headless", "--data-dir", (root / "data").string(), "--system-language", "en",
                                          "--script", file.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        // The dummy drivers do without a display or sound card, and the XDG variables steer saved
        // files into the test's tree.
        return BinaryRun::Of(args, {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "HOME=" + (root / "home").string(),
                                    "XDG_CONFIG_HOME=" + (root / "home/.config").string(),
                                    "XDG_DOCUMENTS_DIR=" + (root / "Documents").string(),
                                    "XDG_PICTURES_DIR=" + (root / "Pictures").string()});
    }

    // Easy level 1, the triangle A(1; 0) B(5; 0) C(3; 5), all red.
    static std::string DrawTriangle() {
        // The three lines run head to tail and end back at A. The script then waits for the
        // congratulation, so callers can append clicks on the card.
        std::string s = "wait 1\n";
        const Line lines[] = {{{1, 0}, {5, 0}, "A", "B"}, {{5, 0}, {3, 5}, "B", "C"}, {{3, 5}, {1, 0}, "C", "A"}};
        for (int i = 0; i < 3; ++i) s += level_script::DrawLine(lines[i], ColorIndex::Red, i == 0);
        return s + level_script::AwaitCongratulation();
    }

    fs::path root;
};

// Owns the cairo surface for its lifetime. A file that cannot be read still yields a surface, one
// with an error status, so check Ok before reading pixels.
struct Png {
    explicit Png(const fs::path& p) : s(cairo_image_surface_create_from_png(p.c_str())) {}
    ~Png() { cairo_surface_destroy(s); }
    bool Ok() const { return cairo_surface_status(s) == CAIRO_STATUS_SUCCESS; }
    int W() const { return cairo_image_surface_get_width(s); }
    int H() const { return cairo_image_surface_get_height(s); }
    // The stride counts bytes, so the row offset is added before the cast to 32-bit pixels. The
    // mask drops the top byte and leaves 0xRRGGBB. Coordinates are not checked and must lie inside
    // the image.
    uint32_t At(int x, int y) const {
        return reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s))[x] & 0xFFFFFF;
    }
    cairo_surface_t* s;
};

// Returns what the command writes to standard output, or an empty string when it cannot be
// started. The command goes through the shell, so paths with spaces need quotes.
std::string Output(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
        pclose(p);
    }
    return out;
}
}  // namespace

TEST_F(KeepPicturesTest, TheCardPrintsAndSavesTheFinishedPictureWithoutOverwriting) {
    BinaryRun r = Play(DrawTriangle() +
                           "click PrintButton\nwait 0.3\nscreenshot " + (root / "printed.png").string() + "\n"
                           "click KeepNoticeCloseButton\nclick SavePictureButton\nwait 0.3\n"
                           "click KeepNoticeCloseButton\nclick SavePictureButton\nwait 0.3\n"
                           "screenshot " + (root / "saved.png").string() + "\n",
                       {"--level", "Easy", "1"});
    ASSERT_EQ(r.code, 0) << r.err;

    fs::path pdf = root / "Documents" / "Gridpaper - Triangle.pdf";
    ASSERT_TRUE(fs::exists(pdf)) << r.err;
    std::string info = Output("pdfinfo '" + pdf.string() + "'");
    // The line break is part of the match, so 20 pages would not pass for 2.
    EXPECT_NE(info.find("Pages:           2\n"), std::string::npos) << info;
    // Headless, the viewer is not started, but the file's own link got through the opener.
    EXPECT_NE(r.err.find("Open link: file://" + (root / "Documents").string() + "/Gridpaper%20-%20Triangle.pdf"),
              std::string::npos);
    EXPECT_EQ(r.err.find("Refused to open"), std::string::npos);

    fs::path first = root / "Pictures" / "Gridpaper - Triangle.png";
    // The second save takes a numbered name and leaves the first file in place.
    fs::path second = root / "Pictures" / "Gridpaper - Triangle (2).png";
    ASSERT_TRUE(fs::exists(first) && fs::exists(second));
    Png png(first);
    ASSERT_TRUE(png.Ok());
    EXPECT_EQ(png.W(), 1024);
    EXPECT_EQ(png.H(), 1024);
    // The grid runs 0..5 over 748 px from (138, 176): the base A(1; 0)-B(5; 0) halfway is at
    // grid (3; 0), the side B-C halfway at (4; 2.5); both are the red of the drawing palette.
    auto pixel = [&](double gx, double gy) {
        // One grid step is 748 / 5 = 149.6 px, and y is flipped because image rows count
        // downwards. Grid (3; 0) lands on pixel (586, 924) and (4; 2.5) on (736, 550).
        return png.At(static_cast<int>(138 + gx * 748 / 5), static_cast<int>(176 + (5 - gy) * 748 / 5));
    };
    EXPECT_EQ(pixel(3, 0), 0x9A0504u);
    EXPECT_EQ(pixel(4, 2.5), 0x9A0504u);
    EXPECT_NE(pixel(1, 4), 0x9A0504u);  // inside the paper, away from the lines
    // Not black either: a spot left unpainted would read as 0 once the top byte is masked off.
    EXPECT_NE(pixel(1, 4), 0u);
    // The notice tells where the file went.
    EXPECT_NE(r.err.find("Picture saved: " + first.string()), std::string::npos);
    EXPECT_NE(r.err.find("Picture saved: " + second.string()), std::string::npos);
}

TEST_F(KeepPicturesTest, ACollectionPictureOpensItsMenuAndThePosterHoldsTheDifficulty) {
    BinaryRun r = Play(DrawTriangle() + "click HomeButton\nwait 0.5\nclick BannerCloseButton\nwait 1\nclick MenuButton\nwait 0.5\nclick CollectionButton\n"
                                        "wait 1.5\nclick PictureCard\nwait 0.3\nscreenshot " +
                           (root / "menu.png").string() +
                           "\nclick SavePosterButton\nwait 0.3\nscreenshot " + (root / "poster-notice.png").string() +
                           "\nclick KeepNoticeCloseButton\nclick PictureCard\nclick PrintButton\nwait 0.3\n",
                       {"--level", "Easy", "1", "--offline"});
    ASSERT_EQ(r.code, 0) << r.err;
    // The poster is named after the difficulty, not after the picture tapped to reach it.
    fs::path poster = root / "Pictures" / "Gridpaper - Easy.png";
    ASSERT_TRUE(fs::exists(poster)) << r.err;
    Png png(poster);
    ASSERT_TRUE(png.Ok());
    EXPECT_GT(png.W(), 300);
    int red = 0;
    // Looks at every second pixel in both directions, a quarter of the image, so 100 hits stand
    // for roughly 400 red pixels.
    for (int y = 0; y < png.H(); y += 2)
        for (int x = 0; x < png.W(); x += 2) red += png.At(x, y) == 0x9A0504u;
    EXPECT_GT(red, 100) << "the triangle is on the poster";
    // Print is clicked only from the collection in this script, so the PDF must come from there
    // and not from the congratulation card.
    EXPECT_TRUE(fs::exists(root / "Documents" / "Gridpaper - Triangle.pdf"));
}
