#include "worksheets/PdfWorksheet.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include "worksheets/CairoSheet.h"

namespace {
constexpr double kMargin = 42.5;  // 15 mm
constexpr double kTextWidth = PdfWorksheet::kPageWidth - 2 * kMargin;
constexpr double kNumberSize = 12;
constexpr SheetColour kMuted{0.35, 0.40, 0.48};

void TitleLines(CairoSheet& sheet, const WorksheetContent& c) {
    sheet.Text(c.heading, kMargin, 36, kTextWidth, 14, true);
    sheet.Text(c.nameLabel + ": ______________________        " + c.dateLabel + ": ______________", kMargin, 62,
               kTextWidth, 12, false);
}

// The dictation below the grid, at the largest size (12 pt down to 6 pt) that fits the page.
void DictationLines(CairoSheet& sheet, const WorksheetContent& c, double top) {
    const double bottom = PdfWorksheet::kPageHeight - 36;
    const double indent = 30;
    std::vector<std::string> texts;
    for (size_t i = 0; i < c.lines.size(); ++i)
        texts.push_back(std::to_string(i + 1) + ". " + c.lines[i].text + "  \u2014 " + c.lines[i].lift);
    double size = 12;
    for (; size > 6; size -= 0.5) {
        double h = 0;
        for (const std::string& t : texts) h += sheet.Measure(t, kTextWidth - indent, size) + size * 0.3;
        if (top + h <= bottom) break;
    }
    double y = top;
    for (size_t i = 0; i < texts.size(); ++i) {
        sheet.Fill(kMargin + 6, y + size * 0.3, size * 0.8, size * 0.8, CairoSheet::Drawing(c.lines[i].color));
        y += sheet.Text(texts[i], kMargin + indent, y, kTextWidth - indent, size) + size * 0.3;
    }
}
}  // namespace

GridFrame PdfWorksheet::Frame(Level level) {
    return GridFrame::For(level, (kPageWidth - kGridSide) / 2, kGridTop, kGridSide);
}

bool PdfWorksheet::Write(const std::string& path, const std::vector<WorksheetContent>& sheets, std::string& error) {
    cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), kPageWidth, kPageHeight);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        error = std::string("cannot write ") + path + ": " + cairo_status_to_string(cairo_surface_status(surface));
        cairo_surface_destroy(surface);
        return false;
    }
    if (sheets.size() == 1) cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, sheets[0].heading.c_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "Gridpaper");
    cairo_t* cr = cairo_create(surface);
    CairoSheet sheet(cr);
    for (const WorksheetContent& c : sheets) {
        GridFrame frame = Frame(c.level);
        // The dictation page.
        TitleLines(sheet, c);
        sheet.Text(c.task, kMargin, 86, kTextWidth, 11, false, kMuted);
        sheet.Grid(frame, kNumberSize);
        DictationLines(sheet, c, frame.top + frame.side + 34);
        cairo_show_page(cr);
        // The answer key.
        sheet.Text(c.answer, kMargin, 36, kTextWidth, 18, true);
        sheet.Text(c.heading, kMargin, 64, kTextWidth, 11, false, kMuted);
        sheet.Grid(frame, kNumberSize);
        sheet.Picture(frame, c.picture, 3.2, true, 10);
        cairo_show_page(cr);
    }
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        error = std::string("cannot write ") + path + ": " + cairo_status_to_string(status);
        return false;
    }
    return true;
}
