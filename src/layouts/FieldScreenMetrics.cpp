#include "layouts/FieldScreenMetrics.h"

#include <algorithm>

FieldScreenMetrics FieldScreenMetrics::Compute(Vector2 screen, float cellStep, float topBar, float hud, float panel) {
    FieldScreenMetrics m;
    m.screen = screen;
    m.scaleFactor = screen.x / 768.0f;
    m.canvasHeight = screen.y / m.scaleFactor;
    m.nearSquare = screen.y / screen.x < 1.6f;
    // On tablets the canvas is short: the captions shrink a little so the field stays big; the
    // colour buttons only so far that they keep 88 canvas units.
    m.hudScale = m.nearSquare ? 0.8f : 1.0f;
    m.panelScale = m.nearSquare ? 0.88f : 1.0f;
    m.topUnits = topBar + hud * m.hudScale;
    m.bottomUnits = panel * m.panelScale;
    const float bandBottom = m.bottomUnits * m.scaleFactor;
    const float bandHeight = std::max(1.0f, (m.canvasHeight - m.topUnits - m.bottomUnits) * m.scaleFactor);
    m.bandPx = {0, bandBottom, screen.x, bandHeight};

    const float cellsAcross = kContentRight - kContentLeft;
    const float cellsUp = kContentTop - kContentBottom;
    m.cellPx = std::min(screen.x / cellsAcross, bandHeight / cellsUp);
    m.pixelsPerUnit = m.cellPx / cellStep;
    m.orthographicSize = screen.y / (2 * m.pixelsPerUnit);
    // The content box's centre goes to the centre of the band.
    const float boxCentreX = (kContentLeft + kContentRight) / 2 * cellStep;
    const float boxCentreY = (kContentBottom + kContentTop) / 2 * cellStep;
    const float bandCentreY = bandBottom + bandHeight / 2;
    m.cameraPosition = {boxCentreX, boxCentreY - (bandCentreY - screen.y / 2) / m.pixelsPerUnit, -10};
    return m;
}
