#pragma once
// Writes worksheets as an A4 PDF through Cairo: for each level a dictation page (title line, an
// empty grid about 15 cm square, the points run by run) and its answer key (the finished picture
// on the same grid, with its name). Used by the --worksheet command and the Print button.
#include <string>
#include <vector>

#include "worksheets/GridFrame.h"
#include "worksheets/WorksheetContent.h"

class PdfWorksheet {
public:
    static constexpr double kPageWidth = 595.2756;   // A4 in points (1/72 inch)
    static constexpr double kPageHeight = 841.8898;
    static constexpr double kGridSide = 425.2;       // 15 cm
    static constexpr double kSmallestGridSide = 368.5;  // 13 cm, for the longest dictations
    static constexpr double kGridTop = 140;

    // False with the reason when the file cannot be written.
    static bool Write(const std::string& path, const std::vector<WorksheetContent>& sheets, std::string& error);
    // Where a grid of that side lies on a page, in points from the page's top-left.
    static GridFrame Frame(Level level, double side = kGridSide);
};
