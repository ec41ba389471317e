#pragma once
// Scene 2, the game scene: the game field with the scene's own parts (top bar with the back
// button, caption, progress bar and point-list toggle; point list; congratulation panel with the
// promotion card; level-leave dialog) and the controller that starts levels and serves the
// panel's buttons.
class Node;
class World;

namespace game_scene {

void BuildGameScene(World& world, Node* root);

}  // namespace game_scene
