#pragma once
// The editor's question before a picture with unsaved lines is left: a dimmed screen and a card
// asking "Leave without saving?", with a red "Leave" and a friendly blue "Keep drawing". Hidden
// until the editor asks; the back key answers "Keep drawing".
class Node;
class PictureEditor;

// Builds it over everything on `canvas` and hands it to `editor` (leaveQuestion).
void BuildEditorLeaveQuestion(Node* canvas, PictureEditor* editor);
