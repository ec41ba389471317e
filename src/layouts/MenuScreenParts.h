#pragma once
// Pieces the menu screens share in their layouts: the screen canvas, the squared-paper sheet
// behind everything, round icon buttons, wide captioned buttons and the per-scene sound
// player. Canvas units throughout (768 wide; the height follows the screen's shape).
#include <functional>
#include <string>

#include "drawing/Palette.h"
#include "layouts/UiBuilder.h"

class BackKey;
class BackWard;
class GridLayout;
class MenuSettings;
class ScrollArea;
class SoundPlayer;
class World;

namespace menu_parts {

using ui::ToColor;

inline constexpr Color kTextColor = ToColor(kTextDarkColor);
inline constexpr Color kAccent = ToColor(kAccentColor);
inline constexpr Color kAccentDark = ToColor(kAccentDarkColor);
inline constexpr Color kPaleButton{0xE8, 0xF1, 0xFD, 255};
inline constexpr float kIconButtonSize = 112;
inline constexpr float kTopButtonInset = 76;  // centre of a corner button from the screen's edges

// The canvas height in canvas units for the world's screen (1366 on 9:16, 1024 on 3:4).
float CanvasHeight(const World& world);
// A screen canvas under `root`; its descendants are laid out in canvas units.
Node* MakeScreenCanvas(Node* root, const std::string& name, int sortingOrder);
// A warm white sheet with pale blue squares, larger than any screen shape.
void BuildPaper(Node* canvas);
// A round white button with an icon sprite ("sprites/icon_back").
Button* IconButton(Node* parent, const std::string& name, const std::string& icon, Vector2 anchor, Vector2 pos,
                   std::function<void()> onClick, float size = kIconButtonSize);
// A rounded button with an optional icon on its left (on a white disc when `iconDisc`, for
// icons that would vanish on the fill) and a caption filling the rest.
Button* WideButton(Node* parent, const std::string& name, Vector2 size, Vector2 anchor, Vector2 pos, Color fill,
                   const std::string& icon, std::function<void()> onClick, float fontSize, Color textColor,
                   bool iconDisc = false);
// The caption label of a WideButton.
TextLabel* WideCaption(Button* button);
// A label that shows an entry of a localization table and follows the locale.
TextLabel* TableText(Node* parent, const std::string& name, const std::string& table, const std::string& key,
                     float fontSize, Vector2 size, Vector2 anchor, Vector2 pos, Color color = kTextColor);
// The scene's sound player (the first one made in the run stays in charge).
SoundPlayer* AddSoundPlayer(Node* root);

// The frame of a screen reached from the main menu: on `controller` the back-a-screen, back
// key and pause components; the scene's sound player; the screen canvas with its paper; and
// a band of `controlsHeight` along the top with the back button in its corner. The caller adds
// its own controls to the band and binds the back key once the settings panel exists.
struct BackScreen {
    BackWard* backWard = nullptr;
    BackKey* backKey = nullptr;
    Node* canvas = nullptr;
    Node* controls = nullptr;
};
BackScreen BuildBackScreen(Node* root, Node* controller, float controlsHeight);

// A clipping window across the canvas from `top` below its top edge down to `bottomInset`
// above its bottom edge (on every screen shape), scrolling a grid of equal cells. The caller
// sets the grid's cells and fills `content`. Used by the level selection and the collection.
struct ScrollingGrid {
    Node* view = nullptr;
    ScrollArea* scroll = nullptr;
    Node* content = nullptr;
    GridLayout* grid = nullptr;
};
ScrollingGrid BuildScrollingGrid(Node* canvas, const std::string& name, float canvasHeight, float top,
                                 float bottomInset = 0);
}  // namespace menu_parts
