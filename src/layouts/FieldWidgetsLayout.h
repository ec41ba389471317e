#pragma once
// Builders of the game field's widgets, called by the field layout: the colour panel (seven
// colour buttons "Button_0".."Button_6" and the set-colour button "SetColorButton"), the hand
// hint, the indicator pulse, the info popup (closed by "PopupCloseButton") and the sound player.
// Each builds nodes, fills the components' scene fields and returns what the caller wires to
// the drawing engine.
#include <array>
#include <string>

#include "model/ColorIndex.h"
#include "platform/Math.h"

class AnimateElements;
class ButtonChangeColor;
class ColorsAction;
class ColorsArrow;
class ColorsButtonManager;
class HandPointerAnimate;
class Image;
class Node;
class PopupAction;
class SoundPlayer;
class TextLabel;

namespace field_widgets {

// Canvas units the colour panel takes at the bottom of the canvas (its margins included).
inline constexpr float kColorPanelHeight = 236;
// Side of a colour button, canvas units.
inline constexpr float kColorButtonSize = 100;

// Sprite paths of a colour's two button looks.
std::array<std::string, kColorCount> SelectedSwatchSprites();   // the selected look (ring, check)
std::array<std::string, kColorCount> UnselectedSwatchSprites(); // the plain disc

struct ColorPanel {
    Node* root = nullptr;     // the whole strip, anchored to the bottom of `canvasRoot`
    Node* colorsPanel = nullptr;  // parent of the seven colour buttons, in ColorIndex order
    ColorsButtonManager* manager = nullptr;
    std::array<ColorsAction*, kColorCount> buttons{};
    ButtonChangeColor* setColor = nullptr;
    ColorsArrow* arrow = nullptr;
};
// The colour panel at the bottom of `canvasRoot` (a node with the canvas' rectangle).
ColorPanel BuildColorPanel(Node* canvasRoot);

// The hand of the drag hint, under `worldParent` (field world space; parked out of sight at
// scale 0). The two labels are the drawing engine's line-drawing caption and coordinate prompt.
HandPointerAnimate* BuildHandHint(Node* worldParent, TextLabel* showWriteLine, TextLabel* inputCoordinateText);

// The pulse of the indicator the player must find next.
AnimateElements* BuildIndicatorPulse(Node* parent);

// The info popup's template (inactive) and the action that makes it, under `canvasRoot`; the
// popup itself is made when the drawing engine starts (PopupAction::Generate).
PopupAction* BuildInfoPopup(Node* canvasRoot);

// A sound player with the game's four clips (only the first one created stays).
SoundPlayer* BuildSoundPlayer(Node* parent);

}  // namespace field_widgets
