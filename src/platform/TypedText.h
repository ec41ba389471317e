#pragma once
// The text of a text field and its caret, edited the way keyboards edit: typed text goes in at
// the caret, Backspace and Delete take one character before or after it, the arrows, Home and
// End move it. Works on whole UTF-8 characters (a Cyrillic letter is two bytes) and keeps at
// most a set number of characters. TextField drives it; tested on its own.
#include <cstddef>
#include <string>

class TypedText {
public:
    explicit TypedText(size_t maxChars = 30) : maxChars_(maxChars) {}

    const std::string& Text() const { return text_; }
    // The caret as a byte offset into Text(), always at a character boundary.
    size_t Caret() const { return caret_; }
    size_t Chars() const { return CountChars(text_); }
    size_t MaxChars() const { return maxChars_; }

    // Replaces the text (cut to the limit); the caret goes to its end.
    void Set(const std::string& text);
    // Inserts what was typed at the caret: control characters and broken UTF-8 are dropped,
    // and typing stops at the limit. Returns whether anything went in.
    bool Insert(const std::string& typed);
    bool Backspace();
    bool Delete();
    bool Left();
    bool Right();
    void Home() { caret_ = 0; }
    void End() { caret_ = text_.size(); }

    static size_t CountChars(const std::string& utf8);

private:
    size_t maxChars_;
    std::string text_;
    size_t caret_ = 0;
};
