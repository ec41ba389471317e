#pragma once
// The game field of scene 2: the squared sheet with axes and numbers (in the scene, through the
// main camera), the drawing engine and its markers, labels and guides, the caption block at the
// top of the screen canvas and the colour panel, hand hint, pulse and info popup at the bottom.
// The game scene's layout calls BuildGameField and adds its own parts.
class Canvas;
class CompositionsLoader;
class Drawing;
class FieldManager;
class GameScreenRelayout;
class Node;
class World;

namespace game_field {

// Canvas units kept free at the very top of the screen for the scene's own controls (back
// button, difficulty caption, point list toggle, progress bar).
inline constexpr float kTopBarHeight = 120;
// The caption block under it: the three indicator cards and the instruction caption.
inline constexpr float kHudHeight = 266;

struct GameField {
    Node* canvasNode = nullptr;  // the screen canvas (full rectangle); add UI here
    Canvas* canvas = nullptr;
    Node* topBar = nullptr;      // the empty strip of kTopBarHeight at the top of the canvas
    Node* fieldRoot = nullptr;   // scene-space parent of everything on the field
    FieldManager* fieldManager = nullptr;
    Drawing* drawing = nullptr;
    CompositionsLoader* compositionsLoader = nullptr;
    GameScreenRelayout* relayout = nullptr;  // follows size changes; add the scene's own parts
};

// Builds the field under `root` for StateManager.level; the game scene controller starts the
// level itself.
GameField BuildGameField(World& world, Node* root);

}  // namespace game_field
