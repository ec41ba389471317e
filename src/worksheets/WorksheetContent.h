#pragma once
// Everything one worksheet prints, as texts and a picture, before any drawing: the title line,
// the instruction, the dictation lines and the answer key's caption. Built by
// WorksheetContent::Make from a level and the words of one language; drawn by PdfWorksheet.
#include <string>
#include <vector>

#include "model/Figure.h"
#include "model/Level.h"
#include "worksheets/Dictation.h"

class WorksheetTexts;

struct DictationLine {
    std::string text;         // "Blue: A(1; 2) → B(3; 4)"
    std::string lift;         // "lift the pencil", after the run
    ColorIndex color = ColorIndex::Red;
};

struct WorksheetContent {
    Level level = Level::Easy;
    int number = 1;
    std::string heading;      // "Picture 5 · Easy · Numbers 0 to 5"
    std::string nameLabel;    // "Name"
    std::string dateLabel;    // "Date"
    std::string task;         // what to do
    std::vector<DictationLine> lines;
    std::string answer;       // "Answer: Tent"
    std::string pictureName;  // "Tent"
    Composition picture;

    static WorksheetContent Make(Level level, int number, const std::string& title, const Composition& picture,
                                 const WorksheetTexts& texts);
};
