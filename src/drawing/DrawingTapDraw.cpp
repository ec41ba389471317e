// Drawing: a line drawn by a tap on one of its ends (the tapping switch, the keyboard, the gamepad).
#include <algorithm>

#include "drawing/Drawing.h"
#include "field/FieldManager.h"
#include "model/StateManager.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/World.h"

Vector2 Drawing::ScreenPointOfGrid(Vector2 gridPoint) const {
    const FieldManager* field = fieldManager.Get();
    if (!field || !World::HasCurrent()) return {};
    return World::Current().MainCamera().WorldToScreenPoint(field->PositionByLevel(gameLevel, gridPoint)).xy();
}

void Drawing::TapAtGrid(Vector2 gridPoint) {
    PointerDownAction(ScreenPointOfGrid(gridPoint));
    if (pressWithoutDrag_ && _drawingContext && _drawingContext->State() == DrawingSystemState::DrawingLineDetect)
        StartTapDraw();
}

void Drawing::StartTapDraw() {
    pressWithoutDrag_ = false;
    tapDrawing_ = true;
    if (HandHintRuns()) StopHandHint();
    StartRoutine(TapDrawLine());
}

Routine Drawing::TapDrawLine() {
    if (static_cast<size_t>(currentIndex) >= linesSource.size()) {
        tapDrawing_ = false;
        co_return;
    }
    const Line line = linesSource[static_cast<size_t>(currentIndex)];
    const Vector3 from = currentPositions[0];
    const Vector3 to(_matchPoint == Points::PointA ? line.pointA : line.pointB);
    // The line grows from the tapped end to the other, as a finger would draw it.
    for (float t = 0; t < 1;) {
        co_await NextFrame{};
        t = std::min(1.0f, t + Time::deltaTime / kTapDrawSeconds);
        if (static_cast<size_t>(currentLineRenderer) >= lineRenderersWithDiscrete.size()) break;
        LineRendererWithDiscrete& record = lineRenderersWithDiscrete[static_cast<size_t>(currentLineRenderer)];
        record.positions = {from, from + (to - from) * t};
        if (LineRenderer* renderer = record.LineRenderer.Get()) {
            SetTextureParam(record.positions, renderer, 10);
            DrawLine(record.positions, renderer, gameLevel);
        }
    }
    // The last step is the drag reaching the other end; a finger on the screen would be read
    // in its place, so it waits for the screen to be free.
    while (Input::touchCount() > 0) co_await NextFrame{};
    tapDrawing_ = false;
    if (!_drawingContext || _drawingContext->State() != DrawingSystemState::DrawingLineDetect) co_return;
    const Vector2 end = ScreenPointOfGrid(to.xy());
    DrawingStatesPerforming(*_drawingContext, MethodLocation::Drag, end);
    // Fix the line, count it and read the next figure, as the events after a drag do.
    for (int step = 0; step < 3; ++step) {
        const DrawingSystemState s = _drawingContext->State();
        if (s != DrawingSystemState::LineDetected && s != DrawingSystemState::SetNextLine &&
            s != DrawingSystemState::SetNextFigure)
            break;
        DrawingStatesPerforming(*_drawingContext, MethodLocation::Drag, end);
    }
}
