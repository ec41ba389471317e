/*
 * Turns grid coordinates into Cairo paths through a GridFrame and sets text through Pango, all on
 * the one context given by the caller. Grid() and Picture() save and restore the context's state
 * around their work, while Fill() leaves its colour behind as the current source. Text(),
 * Measure() and Centred() share Layout(), so a measured height agrees with the drawn one for the
 * same text, width, size and weight. Grid() has to come before Picture(), since its rulings and
 * paper patches would otherwise cover the picture's lines.
 */
#include "worksheets/CairoSheet.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "drawing/Palette.h"
#include "worksheets/Dictation.h"

namespace {
// Scales palette channels of 0 to 255 to Cairo's 0 to 1, so 51 becomes 0.2.
SheetColour From(PaletteColor c) { return {c.r / 255.0, c.g / 255.0, c.b / 255.0}; }
// Printers wash out pale colours, so the rulings are a shade deeper than on the screen.
constexpr SheetColour kRuling{0.62, 0.75, 0.87};
}  // namespace

SheetColour CairoSheet::PaperColour() { return From(kPaperColor); }

// The remainder wraps values past the last colour round to the first ones; the index must not be
// negative.
SheetColour CairoSheet::Drawing(ColorIndex colour) { return From(kDrawingPalette[static_cast<int>(colour) % kColorCount]); }
SheetColour CairoSheet::DrawingText(ColorIndex colour) {
    return From(kDrawingTextPalette[static_cast<int>(colour) % kColorCount]);
}

void CairoSheet::Fill(double x, double y, double w, double h, SheetColour c) {
    cairo_set_source_rgb(cr_, c.r, c.g, c.b);
    cairo_rectangle(cr_, x, y, w, h);
    cairo_fill(cr_);
}

void CairoSheet::Grid(const GridFrame& f, double fontSize) {
    const double cell = f.Cell();
    cairo_save(cr_);
    // Square caps lengthen each ruling by half its width, which closes the corners of the outer
    // frame.
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_SQUARE);
    // Half-cell rulings as in a school notebook, then the whole-number lines a little stronger.
    cairo_set_source_rgb(cr_, kRuling.r, kRuling.g, kRuling.b);
    // The width follows the cell but has a floor, so the rulings of a small grid stay visible: a
    // cell of 30 gives 0.18, raised to 0.3.
    cairo_set_line_width(cr_, std::max(0.3, cell * 0.006));
    for (int i = 0; i < f.Cells(); ++i) {
        double h = (i + 0.5) * cell;
        cairo_move_to(cr_, f.left + h, f.top);
        cairo_line_to(cr_, f.left + h, f.top + f.side);
        cairo_move_to(cr_, f.left, f.top + h);
        cairo_line_to(cr_, f.left + f.side, f.top + h);
    }
    cairo_stroke(cr_);
    cairo_set_line_width(cr_, std::max(0.6, cell * 0.014));
    // Inclusive, because n cells have n + 1 edges: a range of 0 to 5 needs six lines each way.
    for (int i = 0; i <= f.Cells(); ++i) {
        cairo_move_to(cr_, f.left + i * cell, f.top);
        cairo_line_to(cr_, f.left + i * cell, f.top + f.side);
        cairo_move_to(cr_, f.left, f.top + i * cell);
        cairo_line_to(cr_, f.left + f.side, f.top + i * cell);
    }
    cairo_stroke(cr_);

    // Axes through 0, reaching a little past the grid, with arrow heads.
    const SheetColour axis = From(kAxisColor);
    // The overshoot is capped by the font size, so large cells do not push the arrows far out:
    // with a cell of 60 and a font of 12 it is min(27, 18) = 18, and the head is 9.6.
    const double ax = f.X(0), ay = f.Y(0), over = std::min(cell * 0.45, fontSize * 1.5), head = std::max(3.0, cell * 0.16);
    cairo_set_source_rgb(cr_, axis.r, axis.g, axis.b);
    cairo_set_line_width(cr_, std::max(1.0, cell * 0.03));
    // Butt caps end each axis exactly at its last point; a square cap would reach further and show
    // beside the narrow arrow tip.
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
    cairo_move_to(cr_, f.left, ay);
    cairo_line_to(cr_, f.left + f.side + over, ay);
    cairo_move_to(cr_, ax, f.top + f.side);
    cairo_line_to(cr_, ax, f.top - over);
    cairo_stroke(cr_);
    const double xEnd = f.left + f.side + over, yEnd = f.top - over;
    cairo_move_to(cr_, xEnd + head * 0.2, ay);
    cairo_line_to(cr_, xEnd - head, ay - head * 0.55);
    cairo_line_to(cr_, xEnd - head, ay + head * 0.55);
    cairo_close_path(cr_);
    cairo_move_to(cr_, ax, yEnd - head * 0.2);
    cairo_line_to(cr_, ax - head * 0.55, yEnd + head);
    cairo_line_to(cr_, ax + head * 0.55, yEnd + head);
    cairo_close_path(cr_);
    cairo_fill(cr_);
    Centred("x", xEnd + fontSize * 0.2, ay + fontSize * 1.0, fontSize, true, axis);
    Centred("y", ax - fontSize * 0.9, yEnd + fontSize * 0.2, fontSize, true, axis);

    // Numbers below the x axis and left of the y axis; 0 once, at the corner where the axes cross.
    // Inside the grid (axes through the middle) each number sits on a patch of paper, so the
    // rulings do not cross it.
    const double gap = fontSize * 0.85;
    // With min at 0 the axes are the left and bottom edges, so the numbers already fall outside
    // the rulings and need no patch.
    const bool inside = f.min < 0;
    for (int v = f.min; v <= f.max; ++v) {
        if (v == 0) continue;
        std::string n = Dictation::Number(v);
        // Room for the minus sign: at font size 12 the patch is 15.6 wide instead of 9, and the
        // number beside the y axis moves 3 further left.
        double w = fontSize * (v < 0 ? 1.3 : 0.75);
        double yx = ax - gap - (v < 0 ? fontSize * 0.25 : 0);
        if (inside) {
            // The patches go down before the numbers they lie behind. Centred() sets its own
            // colour, so the paper colour left by Fill() does not reach the text.
            Fill(f.X(v) - w / 2, ay + gap - fontSize * 0.55, w, fontSize * 1.1, paper_);
            Fill(yx - w / 2, f.Y(v) - fontSize * 0.55, w, fontSize * 1.1, paper_);
        }
        Centred(n, f.X(v), ay + gap, fontSize, false, axis);
        Centred(n, yx, f.Y(v), fontSize, false, axis);
    }
    Centred("0", ax - gap * 0.8, ay + gap * 0.9, fontSize, false, axis);
    cairo_restore(cr_);
}

void CairoSheet::Picture(const GridFrame& f, const Composition& picture, double lineWidth, bool labels,
                         double fontSize) {
    cairo_save(cr_);
    cairo_set_line_width(cr_, lineWidth);
    // Lines are stroked one at a time, so it is the round caps, not the join, that fill the corner
    // where two of them meet.
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    for (const Figure& figure : picture) {
        SheetColour c = Drawing(figure.colorIndex);
        cairo_set_source_rgb(cr_, c.r, c.g, c.b);
        for (const Line& line : figure.lines) {
            cairo_move_to(cr_, f.X(line.pointA.x), f.Y(line.pointA.y));
            cairo_line_to(cr_, f.X(line.pointB.x), f.Y(line.pointB.y));
            cairo_stroke(cr_);
        }
    }
    // A second pass, so that dots and names lie on top of all the lines instead of under a figure
    // drawn later.
    if (labels) {
        // One name per point; a point named twice (a chain revisited) keeps its first name.
        std::map<std::pair<int, int>, std::pair<std::string, ColorIndex>> names;
        for (const Figure& figure : picture)
            for (const Line& line : figure.lines) {
                // try_emplace leaves an existing key alone, so the first figure through a point
                // also decides the label's colour. Rounding makes 2.9999 and 3 the same key.
                names.try_emplace({std::lround(line.pointA.x), std::lround(line.pointA.y)}, line.nameA, figure.colorIndex);
                names.try_emplace({std::lround(line.pointB.x), std::lround(line.pointB.y)}, line.nameB, figure.colorIndex);
            }
        for (const auto& [at, label] : names) {
            double px = f.X(at.first), py = f.Y(at.second);
            SheetColour c = DrawingText(label.second);
            cairo_set_source_rgb(cr_, c.r, c.g, c.b);
            // cairo_arc() would draw a straight line to its start from a current point left by the
            // previous label's text; a new sub-path begins without one.
            cairo_new_sub_path(cr_);
            cairo_arc(cr_, px, py, lineWidth * 0.9, 0, 2 * M_PI);
            cairo_fill(cr_);
            Centred(label.first, px + fontSize * 0.55, py - fontSize * 0.6, fontSize, true, c);
        }
    }
    cairo_restore(cr_);
}

// A width above 0 wraps the text and takes (x, y) as its top-left corner; any other width sets it
// unwrapped and centred on (x, y). A caller that computes its width must therefore keep it
// positive. The height comes back in surface units, whether or not the text is drawn.
double CairoSheet::Layout(const std::string& text, double x, double y, double width, double size, bool bold,
                          SheetColour colour, bool draw) {
    PangoLayout* layout = pango_cairo_create_layout(cr_);
    PangoFontDescription* font = pango_font_description_from_string("Andika, DejaVu Sans");
    // An absolute size is in surface units, not in points that depend on a resolution. Pango
    // counts in fractions, PANGO_SCALE to the unit.
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_font_description_set_weight(font, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout, font);
    // The layout has taken its own copy of the description, so this one can go.
    pango_font_description_free(font);
    if (width > 0) {
        pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
        // Breaks between words where possible, and inside a word that is too long for the line by
        // itself.
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    pango_layout_set_text(layout, text.c_str(), -1);
    int w = 0, h = 0;
    pango_layout_get_size(layout, &w, &h);
    if (draw) {
        cairo_save(cr_);
        cairo_set_source_rgb(cr_, colour.r, colour.g, colour.b);
        // Pango's size is converted back before halving: a text 20 units wide, centred on x = 100,
        // starts at 90.
        cairo_move_to(cr_, width > 0 ? x : x - static_cast<double>(w) / PANGO_SCALE / 2,
                      width > 0 ? y : y - static_cast<double>(h) / PANGO_SCALE / 2);
        pango_cairo_show_layout(cr_, layout);
        cairo_restore(cr_);
    }
    g_object_unref(layout);
    return static_cast<double>(h) / PANGO_SCALE;
}

double CairoSheet::Text(const std::string& text, double x, double y, double width, double size, bool bold,
                        SheetColour colour) {
    return Layout(text, x, y, width, size, bold, colour, true);
}

double CairoSheet::Measure(const std::string& text, double width, double size, bool bold) {
    // With draw off, the position and the colour are not used.
    return Layout(text, 0, 0, width, size, bold, {}, false);
}

void CairoSheet::Centred(const std::string& text, double cx, double cy, double size, bool bold, SheetColour colour) {
    Layout(text, cx, cy, 0, size, bold, colour, true);
}
