#pragma once
// The pieces the game scene adds to the game field, each built by its own file and wired by
// GameSceneLayout: the top bar (back button, difficulty caption, progress bar, point-list
// toggle), the point-list panel, the congratulation panel with the promotion card, and the
// level-leave dialog. All are on the field's screen canvas, in canvas units.
#include <functional>

#include "platform/Math.h"

class Button;
class Congratulation;
class Image;
class MenuLeave;
class Node;
class PointListLoad;
class PointsList;
class ProgressIndicator;
class TextLabel;

namespace game_scene {

struct TopBar {
    Node* backButton = nullptr;
    TextLabel* caption = nullptr;
    Node* progressBar = nullptr;  // the bar's full extent
    Node* progressFill = nullptr;
    Node* pointListButton = nullptr;
    Node* pointListButtonMirrored = nullptr;
    Node* headerBand = nullptr;  // shown on tall screens only
};
// `bar` is the field's empty strip at the top of the canvas; `buttons` receives the buttons
// (above the dimming layer, so the toggle can close the list). The settings panel's menu button
// goes at the right end of the strip (kMenuButtonPos, from the top-right corner).
TopBar BuildTopBar(Node* bar, Node* buttons);
inline constexpr float kTopButtonSize = 96;  // above the 88 a child's finger needs
inline constexpr float kTopButtonMargin = 14;
inline constexpr Vector2 kMenuButtonPos{-(kTopButtonMargin + kTopButtonSize / 2), -60};

struct PointListPanel {
    Node* panel = nullptr;  // shown and hidden by the controller
    Node* frame = nullptr;  // clips and drags the list
    Node* list = nullptr;
    Node* itemTemplate = nullptr;
};
PointListPanel BuildPointListPanel(Node* canvasNode, float topUnits, float bottomUnits);
// Gives a built point-list panel the height of a canvas `canvasHeight` units tall (build, resize).
void FitPointListPanel(Node* panel, float canvasHeight, float topUnits, float bottomUnits);

struct CongratulationPanel {
    Node* root = nullptr;  // full screen, hidden at start
    Node* card = nullptr;  // the finished picture is drawn here
    TextLabel* title = nullptr;
    TextLabel* level = nullptr;
    TextLabel* pictureName = nullptr;
    TextLabel* kept = nullptr;  // "in your collection", or that it could not be saved
    TextLabel* next = nullptr;
    Button* again = nullptr;
    Button* nextButton = nullptr;
    Button* home = nullptr;
};
CongratulationPanel BuildCongratulationPanel(Node* canvasNode);
// The congratulation card's scale on a canvas `canvasHeight` units tall (build, resize).
float CongratulationCardScale(float canvasHeight);

struct LeaveDialog {
    Node* dimmed = nullptr;
    Node* menuPanel = nullptr;
    Node* question = nullptr;  // LevelLeaveMenu
    TextLabel* title = nullptr;
    TextLabel* description = nullptr;
    TextLabel* ok = nullptr;
    TextLabel* cancel = nullptr;
    Button* yes = nullptr;
    Button* no = nullptr;
};
LeaveDialog BuildLeaveDialog(Node* canvasNode);

}  // namespace game_scene
