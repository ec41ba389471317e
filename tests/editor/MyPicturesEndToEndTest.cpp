// The real binary, headless, played as a child does: a triangle tapped out in the editor and
// saved, found on the level selection's "My pictures" page, drawn on the game field to its
// congratulation, printed and saved as PNG from the card, and back on its page. The files are
// read back: the save file's own keys, the worksheet's pages and text, the PNG's pixels.
#include <cairo.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "../acceptance/LevelScript.h"
#include "app/BinaryRun.h"
#include "editor/EditorScript.h"

namespace fs = std::filesystem;

namespace {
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

TEST(MyPicturesEndToEndTest, APictureMadeInTheEditorIsPlayedToItsCardPrintedAndSaved) {
    fs::path root = fs::temp_directory_path() / ("gridpaper_mypictures_" + std::to_string(::getpid()));
    fs::remove_all(root);
    for (const char* d : {"data", "Documents", "Pictures", "home"}) fs::create_directories(root / d);

    std::string s = std::string(editor_script::kToMainMenu) + "click MakePictureButton\nwait 0.5\n";
    for (auto [x, y] : {std::pair{1, 0}, {5, 0}, {3, 5}, {1, 0}}) s += editor_script::Tap(x, y);
    s += "click EditorSaveButton\nframes 2\nclick EditorBackButton\nwait 1\n";
    s += "click EasyButton\nwait 1\nclick MyPicturesButton\nwait 0.5\nscreenshot " + (root / "page.png").string() + "\n";
    s += "click My picture 1\nwait 1\n";
    const Line lines[] = {{{1, 0}, {5, 0}, "A", "B"}, {{5, 0}, {3, 5}, "B", "C"}, {{3, 5}, {1, 0}, "C", "A"}};
    for (const Line& l : lines) s += level_script::DrawLine(l, ColorIndex::Red, false);
    s += level_script::AwaitCongratulation() + "screenshot " + (root / "card.png").string() + "\n";
    s += "click PrintButton\nwait 0.3\nclick KeepNoticeCloseButton\nclick SavePictureButton\nwait 0.3\n"
         "click KeepNoticeCloseButton\nclick HomeButton\nwait 1\nscreenshot " + (root / "back.png").string() + "\n";
    std::ofstream(root / "script.txt") << s;
    BinaryRun r = BinaryRun::Of({"--headless", "--size", "1080x1920", "--system-language", "en", "--offline",
                                 "--data-dir", (root / "data").string(), "--script", (root / "script.txt").string()},
                                {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy", "HOME=" + (root / "home").string(),
                                 "XDG_CONFIG_HOME=" + (root / "home/.config").string(),
                                 "XDG_DOCUMENTS_DIR=" + (root / "Documents").string(),
                                 "XDG_PICTURES_DIR=" + (root / "Pictures").string()});
    ASSERT_EQ(r.code, 0) << r.err;

    // Passed and collected under the file's name; the shipped levels untouched.
    std::ifstream saveFile(root / "data" / "saveload_1.json");
    nlohmann::json save = nlohmann::json::parse(saveFile);
    EXPECT_EQ(save["ownPassed"], nlohmann::json::array({"My picture 1.json"}));
    EXPECT_EQ(save["ownCollection"], nlohmann::json::array({"My picture 1.json"}));
    EXPECT_EQ(save["collectionsModif"][0]["collections"], nlohmann::json::array());
    EXPECT_EQ(save["passedLevels"][0]["levels"][0], false);

    // The worksheet of this picture, not of a shipped level: its points in order, its name on
    // the answer key.
    fs::path pdf = root / "Documents" / "Gridpaper - My picture 1.pdf";
    ASSERT_TRUE(fs::exists(pdf)) << r.err;
    EXPECT_NE(Output("pdfinfo '" + pdf.string() + "'").find("Pages:           2\n"), std::string::npos);
    const std::string text = Output("pdftotext -layout '" + pdf.string() + "' -");
    const size_t a = text.find("A(1; 0)"), b = text.find("B(5; 0)"), c = text.find("C(3; 5)");
    ASSERT_NE(a, std::string::npos) << text;
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    EXPECT_NE(text.find("My picture 1"), std::string::npos) << text;

    fs::path png = root / "Pictures" / "Gridpaper - My picture 1.png";
    ASSERT_TRUE(fs::exists(png)) << r.err;
    cairo_surface_t* image = cairo_image_surface_create_from_png(png.c_str());
    ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(image), 1024);
    // The base A(1; 0)-B(5; 0) halfway, at grid (3; 0) on the 748 px grid from (138, 176).
    const int x = 138 + 3 * 748 / 5, y = 176 + 748;
    const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(image) +
                                                        y * cairo_image_surface_get_stride(image));
    EXPECT_EQ(row[x] & 0xFFFFFF, 0x9A0504u);
    cairo_surface_destroy(image);
    if (!HasFailure()) fs::remove_all(root);
}
