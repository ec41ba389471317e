/*
 * Writes two pages per worksheet into one PDF: the dictation below an empty grid, then the answer
 * with the picture on a grid of the same size. Before drawing a sheet, Write() looks for a grid
 * size and a text layout that fit the page together. Height() predicts what DictationLines() will
 * draw, so the indent, column width and line gap must stay the same in both. Lengths are in PDF
 * points, 72 to the inch.
 */
#include "worksheets/PdfWorksheet.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <optional>

#include "worksheets/CairoSheet.h"

namespace {
constexpr double kMargin = 42.5;  // 15 mm
constexpr double kTextWidth = PdfWorksheet::kPageWidth - 2 * kMargin;
constexpr double kNumberSize = 12;
constexpr SheetColour kMuted{0.35, 0.40, 0.48};

void TitleLines(CairoSheet& sheet, const WorksheetContent& c) {
    sheet.Text(c.heading, kMargin, 30, kTextWidth, 14, true);
    sheet.Text(c.nameLabel + ": ______________________        " + c.dateLabel + ": ______________", kMargin, 56,
               kTextWidth, 12, false);
}

constexpr double kColumnGap = 16, kIndent = 24, kBottom = PdfWorksheet::kPageHeight - 30;
constexpr double kReadable = 9;  // smallest size a child reads comfortably

struct Choice {
    int columns = 1;
    double size = 12;
};

std::vector<std::string> Numbered(const WorksheetContent& c) {
    std::vector<std::string> texts;
    for (size_t i = 0; i < c.lines.size(); ++i)
        texts.push_back(std::to_string(i + 1) + ". " + c.lines[i].text + "  \u2014 " + c.lines[i].lift);
    return texts;
}

// With two columns the left one takes the odd text: 7 texts are split 4 and 3.
size_t PerColumn(const std::vector<std::string>& texts, int columns) {
    return columns == 1 ? std::max<size_t>(texts.size(), 1) : (texts.size() + 1) / 2;
}

// The gaps between columns come off first, so two columns share the text width less 16.
double ColumnWidth(int columns) { return (kTextWidth - (columns - 1) * kColumnGap) / columns; }

double Height(CairoSheet& sheet, const std::vector<std::string>& texts, Choice ch) {
    const size_t perColumn = PerColumn(texts, ch.columns);
    double tallest = 0, h = 0;
    for (size_t i = 0; i < texts.size(); ++i) {
        // The sum starts again at the head of each column; the tallest column is the height that
        // counts.
        if (i % perColumn == 0) h = 0;
        h += sheet.Measure(texts[i], ColumnWidth(ch.columns) - kIndent, ch.size) + ch.size * 0.25;
        tallest = std::max(tallest, h);
    }
    return tallest;
}

// The dictation's set below a grid ending at `top`: one column at the largest size from 12 pt
// down to the readable size, else two columns (many short runs), else one column down to 6 pt.
// `readableOnly` stops before the small sizes (the caller then tries a smaller grid).
std::optional<Choice> Fit(CairoSheet& sheet, const std::vector<std::string>& texts, double top, bool readableOnly) {
    std::vector<Choice> choices;
    // The sizes are the inner loop, so one column is tried at all seven sizes from 12 to 9 before
    // two columns are. Half steps are exact in binary, so 9 itself is reached.
    for (int columns : {1, 2})
        for (double s = 12; s >= kReadable; s -= 0.5) choices.push_back({columns, s});
    if (!readableOnly)
        for (double s = kReadable - 0.5; s >= 6; s -= 0.5) choices.push_back({1, s});
    for (const Choice& ch : choices)
        if (top + Height(sheet, texts, ch) <= kBottom) return ch;
    // Without readableOnly there is always a result: if nothing fits, the last choice, one column
    // at 6 pt, is used even though it runs past kBottom.
    return readableOnly ? std::nullopt : std::optional<Choice>(choices.back());
}

void DictationLines(CairoSheet& sheet, const WorksheetContent& c, const std::vector<std::string>& texts, double top,
                    Choice chosen) {
    const size_t perColumn = PerColumn(texts, chosen.columns);
    const double columnWidth = ColumnWidth(chosen.columns), size = chosen.size;
    double y = top;
    for (size_t i = 0; i < texts.size(); ++i) {
        if (i % perColumn == 0) y = top;
        // The whole-number division gives the column: with 4 per column, texts 0 to 3 go left and
        // 4 to 6 go right.
        const double x = kMargin + static_cast<double>(i / perColumn) * (columnWidth + kColumnGap);
        // At size 12 the colour swatch spans x + 4 to x + 13, clear of the text at x + 24.
        sheet.Fill(x + 4, y + size * 0.45, size * 0.75, size * 0.75, CairoSheet::Drawing(c.lines[i].color));
        y += sheet.Text(texts[i], x + kIndent, y, columnWidth - kIndent, size) + size * 0.25;
    }
}
}  // namespace

// Centred across the page with a fixed top, so a smaller side frees room below the grid only.
GridFrame PdfWorksheet::Frame(Level level, double side) {
    return GridFrame::For(level, (kPageWidth - side) / 2, kGridTop, side);
}

bool PdfWorksheet::Write(const std::string& path, const std::vector<WorksheetContent>& sheets, std::string& error) {
    cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), kPageWidth, kPageHeight);
    // Cairo reports failure through the surface's status, not a null pointer, and even a failed
    // surface is destroyed.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        error = std::string("cannot write ") + path + ": " + cairo_status_to_string(cairo_surface_status(surface));
        cairo_surface_destroy(surface);
        return false;
    }
    // The title is set only when a single heading speaks for the whole file.
    if (sheets.size() == 1) cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, sheets[0].heading.c_str());
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "Gridpaper");
    cairo_t* cr = cairo_create(surface);
    CairoSheet sheet(cr);
    for (const WorksheetContent& c : sheets) {
        // A long dictation gets a grid down to 13 cm rather than print too small to read.
        const std::vector<std::string> texts = Numbered(c);
        GridFrame frame;
        std::optional<Choice> fit;
        // Stops at the first side that fits, so the grid stays as large as it can. The 0.1 allows
        // for rounding in the repeated subtraction, which could otherwise skip the smallest side.
        for (double side = kGridSide; side >= kSmallestGridSide - 0.1 && !fit; side -= 14.17) {
            frame = Frame(c.level, side);
            fit = Fit(sheet, texts, frame.top + frame.side + 30, true);
        }
        // Here frame still holds the smallest side tried, and the sizes below 9 are now allowed.
        // This call yields a value in every case, which the dereference of fit below relies on.
        if (!fit) fit = Fit(sheet, texts, frame.top + frame.side + 30, false);
        // The dictation page.
        TitleLines(sheet, c);
        sheet.Text(c.task, kMargin, 80, kTextWidth, 11, false, kMuted);
        sheet.Grid(frame, kNumberSize);
        // The top must be the one Fit() was given, or the text may no longer end above kBottom.
        DictationLines(sheet, c, texts, frame.top + frame.side + 30, *fit);
        cairo_show_page(cr);
        // The answer key.
        sheet.Text(c.answer, kMargin, 36, kTextWidth, 18, true);
        sheet.Text(c.heading, kMargin, 64, kTextWidth, 11, false, kMuted);
        sheet.Grid(frame, kNumberSize);
        sheet.Picture(frame, c.picture, 3.2, true, 10);
        cairo_show_page(cr);
    }
    cairo_destroy(cr);
    // Finishing writes out what is still pending, so a failure such as a full disk may only show
    // in the status after it. The status is read before the surface is destroyed.
    cairo_surface_finish(surface);
    cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        error = std::string("cannot write ") + path + ": " + cairo_status_to_string(status);
        return false;
    }
    return true;
}
