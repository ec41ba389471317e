#pragma once
// Why a file of the pictures/ folder cannot be played, in the current language, for the
// teacher or child who put it there: the My pictures page shows it on a tap of the file's
// block, Print and Save picture when the file broke after it was listed.
#include <string>

struct OwnPicture;

class BrokenPictureText {
public:
    // "it has no lines"; a reader's detail (English, technical) stays in brackets for whoever
    // fixes the file.
    static std::string Reason(const OwnPicture& picture);
    // "“Boat” can't be played: it has no lines"
    static std::string Sentence(const OwnPicture& picture);
};
