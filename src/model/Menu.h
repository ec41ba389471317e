#pragma once
// The open flag of an overlay panel or dialog, kept in StateManager so that the panel's open
// state survives a scene load. The panels show and hide their own graphics.
class Menu {
public:
    bool Visible() const { return visible; }
    void Show() { visible = true; }
    void Hide() { visible = false; }

private:
    bool visible = false;
};
