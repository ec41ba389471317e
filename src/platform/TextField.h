#pragma once
// A line of text the player types: a tap on it (or Enter while the focus ring is on it) starts
// editing, which asks the backend for typed text and shows a blinking caret; typed characters,
// Backspace, Delete, the arrows, Home and End edit it (TypedText); Return, Tab, a tap elsewhere
// or the back key end editing and keep the text. Its node carries a Button as well, so the
// focus ring reaches it; the layout sets the Button's onClick to BeginEdit.
#include <functional>
#include <string>

#include "platform/BackTarget.h"
#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/TypedText.h"

class TextLabel;

class TextField : public ComponentT<TextField>, public IBackClosable {
public:
    // Set in the layout: the label that shows the text (and the caret while editing).
    TextLabel* label = nullptr;
    size_t maxChars = 30;
    // Called after every change the player makes, with the new text.
    std::function<void(const std::string&)> onChanged;
    // Called when editing ends.
    std::function<void()> onDone;

    const std::string& Text() const { return typed_.Text(); }
    // A text the game gives (a default name); the caret goes to its end.
    void SetText(const std::string& text);
    void BeginEdit();
    void EndEdit();
    bool Editing() const { return editing_; }

    void Update() override;
    void OnDisable() override;

    bool BackIsOpen() const override { return editing_; }
    void BackClose() override { EndEdit(); }

    static constexpr float kBlinkSeconds = 0.5f;

private:
    void ShowCaret(bool on);
    void Changed(bool text);  // false: only the caret moved
    Routine Blink();

    TypedText typed_{30};
    bool editing_ = false;
    bool caretOn_ = false;
    long beganFrame_ = -1;
    RoutineHandle blink_;
};
