#pragma once
// Drawing on a Cairo context: the squared grid with its axes and numbers, a finished picture on
// it, and text set with Pango (Andika through fontconfig, so Cyrillic and the minus sign come
// out right). The one place that knows Cairo and Pango; the worksheet PDF, the saved picture
// and the poster draw through it.
#include <string>

#include "model/Figure.h"
#include "worksheets/GridFrame.h"

typedef struct _cairo cairo_t;

struct SheetColour {
    double r = 0, g = 0, b = 0;
};

class CairoSheet {
public:
    explicit CairoSheet(cairo_t* cr) : cr_(cr) {}

    // Rulings, the two axes with arrows and their names, and a number at every whole coordinate.
    // `fontSize` is that of the numbers, in surface units.
    void Grid(const GridFrame& frame, double fontSize);
    // The picture's lines in their colours; point names beside their points when `labels`.
    void Picture(const GridFrame& frame, const Composition& picture, double lineWidth, bool labels, double fontSize);
    void Fill(double x, double y, double w, double h, SheetColour colour);

    // Sets `text` wrapped to `width` with its top-left at (x, y); returns its height.
    double Text(const std::string& text, double x, double y, double width, double size, bool bold = false,
                SheetColour colour = {0.15, 0.19, 0.25});
    // Height `text` would take, without drawing it.
    double Measure(const std::string& text, double width, double size, bool bold = false);
    // Sets a short text centred on (cx, cy), one line.
    void Centred(const std::string& text, double cx, double cy, double size, bool bold, SheetColour colour);

    // The sheet's background, behind numbers that lie on the rulings: white for print, the
    // game's warm paper for saved pictures.
    void SetPaper(SheetColour paper) { paper_ = paper; }

    static SheetColour PaperColour();
    static SheetColour Drawing(ColorIndex colour);
    static SheetColour DrawingText(ColorIndex colour);

private:
    double Layout(const std::string& text, double x, double y, double width, double size, bool bold,
                  SheetColour colour, bool draw);
    cairo_t* cr_;
    SheetColour paper_{1, 1, 1};
};
