/*
 * Draws a picture, or a poster of several, on an in-memory Cairo image and writes it out as PNG.
 * Both writers follow the same path: create surface and context, paint the paper, draw title, grid
 * and picture through CairoSheet, release the context, then pass the surface to Save. GridFrame
 * ties each grid to its picture, since the same frame is given to both calls.
 */
#include "worksheets/PicturePng.h"

#include <cairo.h>

#include <cmath>

#include "worksheets/CairoSheet.h"

namespace {
// Takes over the surface and destroys it whether or not writing succeeds, so callers must not
// touch it afterwards. A surface Cairo could not create also ends up here, as an error status from
// the PNG call.
bool Save(cairo_surface_t* surface, const std::string& path, std::string& error) {
    cairo_surface_flush(surface);
    cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    if (status != CAIRO_STATUS_SUCCESS) error = "cannot write " + path + ": " + cairo_status_to_string(status);
    cairo_surface_destroy(surface);
    return status == CAIRO_STATUS_SUCCESS;
}

constexpr SheetColour kTitle{0.17, 0.44, 0.82};
constexpr SheetColour kMuted{0.36, 0.40, 0.45};
}  // namespace

bool PicturePng::Write(const std::string& path, Level level, const Composition& picture, const std::string& name,
                       const std::string& date, std::string& error) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSide, kSide);
    cairo_t* cr = cairo_create(surface);
    CairoSheet sheet(cr);
    sheet.SetPaper(CairoSheet::PaperColour());
    // A new image starts out black and RGB24 has no transparency, so the paper has to cover all of
    // it before anything else is drawn.
    sheet.Fill(0, 0, kSide, kSide, CairoSheet::PaperColour());
    sheet.Text(name, 40, 28, kSide - 80, 64, true, kTitle);
    // 138 + 748 = 886 leaves 138 on the right as well, so the grid is centred across the 1024
    // pixels.
    GridFrame frame = GridFrame::For(level, kGridLeft, kGridTop, kGridSide);
    sheet.Grid(frame, 26);
    sheet.Picture(frame, picture, 11, false, 0);
    sheet.Text(date, kSide - 360, kSide - 54, 320, 28, false, kMuted);
    sheet.Text("Gridpaper", 40, kSide - 54, 320, 28, true, kMuted);
    cairo_destroy(cr);
    return Save(surface, path, error);
}

bool PicturePng::WritePoster(const std::string& path, Level level, const std::vector<PosterPicture>& pictures,
                             const std::string& title, std::string& error) {
    // Counting at least one picture keeps `columns` above zero for the division below; an empty
    // list gives a poster with a title and one blank tile.
    const int count = std::max<int>(1, static_cast<int>(pictures.size()));
    const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(count))));
    // Rounds up. Five pictures give ceil(2.24) = 3 columns and (5 + 2) / 3 = 2 rows, so the image
    // is 1176 x 1004.
    const int rows = (count + columns - 1) / columns;
    const double tile = 360, margin = 48, head = 140, caption = 48;
    const int width = static_cast<int>(2 * margin + columns * tile);
    const int height = static_cast<int>(head + margin + rows * (tile + caption));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    CairoSheet sheet(cr);
    sheet.SetPaper(CairoSheet::PaperColour());
    sheet.Fill(0, 0, width, height, CairoSheet::PaperColour());
    sheet.Text(title, margin, 40, width - 2 * margin, 64, true, kTitle);
    for (size_t i = 0; i < pictures.size(); ++i) {
        // Fills row by row: with 3 columns, index 4 falls in column 1 of row 1, at x = 408 and y =
        // 548.
        const double x = margin + static_cast<double>(i % columns) * tile;
        const double y = head + static_cast<double>(i / columns) * (tile + caption);
        // The grid is 280 on a side and ends at y + 304, which leaves room for the name at y + 354
        // before the next row starts at y + 408.
        GridFrame frame = GridFrame::For(level, x + 44, y + 24, tile - 80);
        sheet.Grid(frame, 13);
        sheet.Picture(frame, pictures[i].picture, 5, false, 0);
        sheet.Text(pictures[i].name, x, y + tile - 6, tile, 28, true);
    }
    // The context holds its own reference to the surface, so it is released first and Save then
    // drops the last one. Nothing may be drawn through `sheet` after this.
    cairo_destroy(cr);
    return Save(surface, path, error);
}
