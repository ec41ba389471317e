/*
 * Filters typed bytes down to whole, valid UTF-8 and edits them around a byte caret. Set clears
 * the text and goes through Insert, so both apply the same checks and the same limit. Left and
 * Right rely on that clean text to step over continuation bytes, and Backspace and Delete are
 * built on them.
 */
#include "platform/TypedText.h"

namespace {
bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 character at s[i], or 0 when it is broken (a stray
// continuation byte, a cut sequence, an overlong form, a surrogate, beyond U+10FFFF).
size_t CharLength(const std::string& s, size_t i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    size_t n = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k)
        if (!Continuation(static_cast<unsigned char>(s[i + k]))) return 0;
    if (n == 1) return 1;
    // The mask keeps the lead byte's payload: for D0 96, 0xD0 & 0x1F is 0x10, and shifting in 0x16
    // gives U+0416.
    char32_t cp = c & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    static const char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

// Control characters (C0, DEL, C1) never belong in a name.
bool Control(const std::string& s, size_t i, size_t n) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (n == 1) return c < 0x20 || c == 0x7F;
    // C1 controls, U+0080 to U+009F, are encoded as C2 80 to C2 9F.
    return n == 2 && c == 0xC2 && static_cast<unsigned char>(s[i + 1]) < 0xA0;
}
}  // namespace

size_t TypedText::CountChars(const std::string& utf8) {
    size_t n = 0;
    for (unsigned char c : utf8) n += !Continuation(c);
    return n;
}

void TypedText::Set(const std::string& text) {
    text_.clear();
    caret_ = 0;
    Insert(text);
}

bool TypedText::Insert(const std::string& typed) {
    std::string clean;
    // Clamped at zero, since the unsigned subtraction would wrap if the text were over the limit.
    size_t room = Chars() < maxChars_ ? maxChars_ - Chars() : 0;
    for (size_t i = 0; i < typed.size() && room > 0;) {
        const size_t n = CharLength(typed, i);
        if (n == 0) {
            // Skips one byte, not a guessed length, so a good character right after a broken one
            // is kept.
            ++i;
            continue;
        }
        if (!Control(typed, i, n)) {
            clean.append(typed, i, n);
            --room;
        }
        i += n;
    }
    if (clean.empty()) return false;
    text_.insert(caret_, clean);
    caret_ += clean.size();
    return true;
}

bool TypedText::Left() {
    if (caret_ == 0) return false;
    do --caret_;
    while (caret_ > 0 && Continuation(static_cast<unsigned char>(text_[caret_])));
    return true;
}

bool TypedText::Right() {
    if (caret_ >= text_.size()) return false;
    do ++caret_;
    while (caret_ < text_.size() && Continuation(static_cast<unsigned char>(text_[caret_])));
    return true;
}

bool TypedText::Backspace() {
    const size_t end = caret_;
    if (!Left()) return false;
    text_.erase(caret_, end - caret_);
    return true;
}

bool TypedText::Delete() {
    const size_t start = caret_;
    if (!Right()) return false;
    text_.erase(start, caret_ - start);
    // Right moved the caret past the character; it goes back to where the gap closed.
    caret_ = start;
    return true;
}
