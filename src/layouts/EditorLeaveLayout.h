#pragma once
// The editor's questions before a picture with unsaved lines is lost: a dimmed screen and a card
// asking "Leave without saving?" (the back button) or "Start on another grid?" (a range button),
// with a red answer that goes on and a friendly blue "Keep drawing". Hidden until the editor
// asks; the back key answers "Keep drawing".
class Node;
class PictureEditor;

// Builds both over everything on `canvas` and hands them to `editor` (leaveQuestion, rangeQuestion).
void BuildEditorLeaveQuestion(Node* canvas, PictureEditor* editor);
