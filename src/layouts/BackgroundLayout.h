#pragma once
// The squared-paper background that screens put behind their UI: pale blue rulings on the warm
// white paper (the camera's background colour), with the game field's cell size. The rulings
// are world-space lines drawn through the main camera, under every canvas.
class BackGroundGenerate;
class Camera;
class Node;

namespace background {

struct Options {
    // A world point that lies on a ruling crossing, so the background lines up with the field.
    float originX = 0;
    float originY = 0;
    int sortingOrder = -100;  // below everything else in the world
};

// Builds the rulings' container, templates and bounds under `sceneRoot` and puts the component
// that (re)builds them on `canvasNode` (a node with a Canvas, whose rectangle follows the
// screen). The bounds cover the camera's view on any portrait screen.
BackGroundGenerate* BuildBackground(Node* sceneRoot, Node* canvasNode, const Camera& camera, Options options);
BackGroundGenerate* BuildBackground(Node* sceneRoot, Node* canvasNode, const Camera& camera);

}  // namespace background
