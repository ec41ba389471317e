/*
 * Connects keyboard input, the edited text and the label. BeginEdit turns text input on and starts
 * the blink routine; Update then feeds typed characters and keys into typed_, and Changed passes
 * the result to the label and onChanged. Editing stops through EndEdit, or through OnDisable,
 * which does not call onDone.
 */
#include "platform/TextField.h"

#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/TextLabel.h"
#include "platform/Time.h"

void TextField::SetText(const std::string& text) {
    typed_ = TypedText(maxChars);
    typed_.Set(text);
    if (label) label->SetText(typed_.Text());
    // The label takes a byte position, so the caret is set again for the new text, shown or hidden
    // as before.
    ShowCaret(caretOn_);
}

void TextField::BeginEdit() {
    if (editing_) return;
    if (typed_.MaxChars() != maxChars) {  // the layout may set the limit after the text
        const std::string text = typed_.Text();
        SetText(text);
    }
    editing_ = true;
    // Update skips this frame, so the tap or Return that began editing cannot also end it.
    beganFrame_ = Time::frameCount;
    typed_.End();
    Input::SetTextInput(true);
    blink_.Stop();
    blink_ = StartRoutine(Blink());
}

void TextField::EndEdit() {
    if (!editing_) return;
    // Cleared before onDone runs, so the callback can call BeginEdit again and a nested EndEdit
    // does nothing.
    editing_ = false;
    Input::SetTextInput(false);
    blink_.Stop();
    ShowCaret(false);
    if (onDone) onDone();
}

void TextField::OnDisable() {
    // The keyboard is the field's only while it is on screen.
    if (editing_) {
        editing_ = false;
        Input::SetTextInput(false);
        caretOn_ = false;
        if (label) label->SetCaret(-1);
    }
}

Routine TextField::Blink() {
    for (bool on = true;; on = !on) {
        ShowCaret(on);
        co_await WaitSeconds{kBlinkSeconds};
    }
}

void TextField::ShowCaret(bool on) {
    caretOn_ = on;
    if (label) label->SetCaret(on ? static_cast<int>(typed_.Caret()) : -1);
}

void TextField::Changed(bool text) {
    if (label) label->SetText(typed_.Text());
    // The caret shows at once where it went, and the blink starts over from there.
    blink_.Stop();
    // StartRoutine runs Blink to its first wait, which shows the caret at its new place right
    // away.
    blink_ = StartRoutine(Blink());
    if (text && onChanged) onChanged(typed_.Text());
}

void TextField::Update() {
    if (!editing_ || Time::frameCount == beganFrame_) return;
    // A tap anywhere else puts the keyboard away.
    if (Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began &&
        !GetNode()->WorldRect().Contains(Input::GetTouch(0).position)) {
        EndEdit();
        return;
    }
    // Typed text and editing keys are handled before Return and Tab, so characters arriving in the
    // same frame as Return are kept.
    bool changed = typed_.Insert(Input::TextTyped());
    bool moved = false;
    if (Input::GetKeyDown(Key::Backspace)) changed |= typed_.Backspace();
    if (Input::GetKeyDown(Key::Delete)) changed |= typed_.Delete();
    if (Input::GetKeyDown(Key::Left)) moved |= typed_.Left();
    if (Input::GetKeyDown(Key::Right)) moved |= typed_.Right();
    // Counts as a move even if the caret is already there, so the blink restarts.
    if (Input::GetKeyDown(Key::Home)) typed_.Home(), moved = true;
    if (Input::GetKeyDown(Key::End)) typed_.End(), moved = true;
    if (changed || moved) Changed(changed);
    if (Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::Tab) || Input::GetKeyDown(Key::ShiftTab)) EndEdit();
}
