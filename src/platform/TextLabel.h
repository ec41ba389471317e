#pragma once
// A text label drawn in its node's rectangle (UTF-8; Latin and Cyrillic).
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

class TextLabel : public ComponentT<TextLabel> {
public:
    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size);
    Color GetColor() const { return color_; }
    void SetColor(Color c);
    // A text field's caret: a bar drawn after the first `byteIndex` bytes of a one-line text
    // (even when the text is empty); -1 for none.
    int Caret() const { return caret_; }
    void SetCaret(int byteIndex);
    TextAlign align = TextAlign::Center;
    TextVAlign valign = TextVAlign::Middle;
    bool bold = false;
    bool wrap = false;          // break lines at the rectangle's width
    bool shrinkToFit = true;    // shrink a line that is wider than the rectangle
    int sortingOrder = 0;       // world-space labels only

private:
    std::string text_;
    int caret_ = -1;
    float fontSize_ = 36;  // in the node's units (canvas units or scene units)
    Color color_{40, 44, 52, 255};
};
