#pragma once
// Where the game field goes on a given screen: the canvas band between the captions at the top
// and the colour panel at the bottom, the pixels per cell that make the field (numbers, arrows
// and axis names included) fit that band, and the camera that puts it there. Used by the field
// layout; pure arithmetic, so tests can check every screen shape.
#include "platform/Math.h"

struct FieldScreenMetrics {
    // The field's content box in cells around the scene origin: the 10 x 10 square spans
    // x -5..5 and y -3..7; numbers, arrows and the axis names stick out of it.
    static constexpr float kContentLeft = -6.5f, kContentRight = 7.05f;
    static constexpr float kContentBottom = -4.45f, kContentTop = 9.05f;

    Vector2 screen;          // pixels
    float scaleFactor = 1;   // canvas units -> pixels
    float canvasHeight = 0;  // canvas units
    bool nearSquare = false; // height / width below 1.6 (tablets)
    float hudScale = 1;      // scale of the caption block (smaller on tablets)
    float panelScale = 1;    // scale of the colour panel
    float topUnits = 0;      // canvas units taken at the top
    float bottomUnits = 0;   // canvas units taken at the bottom
    RectF bandPx;            // the free band, pixels from the bottom-left
    float cellPx = 0;        // pixels per cell
    float pixelsPerUnit = 0; // pixels per scene unit
    Vector3 cameraPosition;
    float orthographicSize = 5;

    // topBar: canvas units left at the very top for the scene's own controls; hud: the caption
    // block under it; panel: the colour panel at the bottom (unscaled heights).
    static FieldScreenMetrics Compute(Vector2 screenPixels, float cellStep, float topBar, float hud, float panel);
};
