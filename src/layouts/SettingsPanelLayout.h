#pragma once
// The settings panel every screen carries: the menu button, the dimming layer and the panel
// with its three groups (entries, switches, languages) and its back and close controls. The
// scene builders call it on their top canvas after their own content, so the panel covers the
// screen; the game scene calls it for the field too.
#include "layouts/UiBuilder.h"

class MenuSettings;
class UpdateText;

struct SettingsPanelOptions {
    Vector2 menuButtonAnchor = ui::kTopRight;
    Vector2 menuButtonPos{-76, -76};
    float menuButtonSize = 112;
};

struct SettingsPanel {
    MenuSettings* menu = nullptr;
    Node* root = nullptr;         // holds MenuSettings; stays active
    Node* menuButton = nullptr;   // "MenuButton"
    Node* dimmed = nullptr;
    Node* menuPanel = nullptr;    // the container; a dialog of the screen may add its own group here
    Node* buttonsMenu = nullptr;
    Node* buttonsBack = nullptr;
};

inline constexpr Vector2 kSettingsPanelSize{640, 800};

// `screen` is the controller whose texts the panel refreshes after a language change.
SettingsPanel BuildSettingsPanel(Node* canvas, UpdateText* screen, const SettingsPanelOptions& options = {});
