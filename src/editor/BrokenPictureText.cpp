#include "editor/BrokenPictureText.h"

#include "editor/OwnPictures.h"
#include "localization/LocalizationManager.h"

namespace {
// Fills {0}, {1}, ... of `pattern` with `args`, in order.
std::string Fill(std::string pattern, const std::vector<std::string>& args) {
    for (size_t i = 0; i < args.size(); ++i) {
        // Appended piece by piece: `"{" + text` makes g++ 12 -O3 warn (-Wrestrict) wrongly.
        std::string mark = "{";
        (mark += std::to_string(i)) += '}';
        if (size_t at = pattern.find(mark); at != std::string::npos) pattern.replace(at, mark.size(), args[i]);
    }
    return pattern;
}
}  // namespace

std::string BrokenPictureText::Reason(const OwnPicture& picture) {
    if (picture.reasonKey.empty()) return picture.reason;
    std::vector<std::string> args = picture.reasonArgs;
    // The minus a child reads, not a hyphen.
    for (std::string& a : args)
        for (size_t at = a.find('-'); at != std::string::npos && picture.reasonKey != "reasonFormat"; at = a.find('-', at))
            a.replace(at, 1, "\u2212");
    return Fill(LocalizationManager::GetLocalizedString("Own pictures", picture.reasonKey), args);
}

std::string BrokenPictureText::Sentence(const OwnPicture& picture) {
    return Fill(LocalizationManager::GetLocalizedString("My Pictures", "brokenReason"), {picture.title, Reason(picture)});
}
