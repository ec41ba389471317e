/*
 * Gathers the words and the picture of one worksheet into a plain value, so the drawing side needs
 * no language tables.
 */
#include "worksheets/WorksheetContent.h"

#include "worksheets/WorksheetTexts.h"

namespace {
constexpr const char* kTable = "Worksheet";
}

WorksheetContent WorksheetContent::Make(Level level, int number, const std::string& title, const Composition& picture,
                                        const WorksheetTexts& texts) {
    WorksheetContent c;
    c.level = level;
    c.number = number;
    // The number is printed as given, even 0; a caller without a number has to replace the
    // heading.
    c.heading = texts.Format(kTable, "picture", std::to_string(number)) + "  \u00b7  " + texts.Difficulty(level) +
                "  \u00b7  " + texts.Range(level);
    c.nameLabel = texts.Get(kTable, "name");
    c.dateLabel = texts.Get(kTable, "date");
    c.task = texts.Get(kTable, "task");
    // Each run becomes one line and keeps its colour beside the text, since the translated colour
    // name cannot be mapped back easily.
    for (const DictationRun& run : Dictation::Build(picture))
        c.lines.push_back({Dictation::RunText(run, texts.Colour(run.color)), texts.Get(kTable, "liftPencil"), run.color});
    c.pictureName = title.empty() ? texts.Format(kTable, "picture", std::to_string(number)) : texts.PictureName(title);
    c.answer = texts.Format(kTable, "answer", c.pictureName);
    c.picture = picture;
    return c;
}
