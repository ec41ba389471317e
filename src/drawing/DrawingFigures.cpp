// Drawing: the walk through the composition, figure by figure, and the clean-up at its end.
#include <algorithm>
#include <cmath>

#include "drawing/CrossButtons.h"
#include "drawing/Drawing.h"
#include "drawing/DrawingPoints.h"
#include "drawing/FieldEventManager.h"
#include "field/FieldManager.h"
#include "model/Progress.h"
#include "model/StateManager.h"
#include "platform/Log.h"
#include "widgets/ColorsButtonManager.h"

namespace {
// An empty figure gives a default Line, because front() on an empty vector is undefined behaviour.
Line FirstLineOf(const Figure& figure) { return figure.lines.empty() ? Line{} : figure.lines.front(); }
}  // namespace

// Loads the figure at index together with the colour and first line of its neighbours. A bad index
// is logged and leaves the earlier figure in place. Neither currentIndex nor the widgets are
// touched, so the caller resets the one and refreshes the others.
void Drawing::FigureRead(int index) {
    const int count = stateManager->FiguresCount();
    if (count == 0 || index < 0 || index >= count) {
        Log::Error("FigureRead: no figure " + std::to_string(index) + " in a composition of " + std::to_string(count));
        return;
    }
    // Neighbours are clamped to the composition: with 3 figures, index 2 gives next = min(3, 2) =
    // 2, so the last figure is its own successor, and figure 0 its own predecessor.
    const int next = std::min(index + 1, count - 1);
    const Figure& current = stateManager->GetFigure(index);
    figureColor = stateManager->figureColor = current.colorIndex;
    const Figure& following = stateManager->GetFigure(next);
    nextFigureColor = stateManager->nextFigureColor = following.colorIndex;
    nextLine = FirstLineOf(following);
    const Figure& previous = stateManager->GetFigure(std::max(index - 1, 0));
    previewFigureColor = stateManager->previewFigureColor = previous.colorIndex;
    prevLine = FirstLineOf(previous);
    linesSource = current.lines;
}

// On the last figure figureIndex stays put and the same figure is read again from its first line.
// The read must come before the label and colour calls, which show the fields it fills.
void Drawing::NextFigureRead() {
    currentIndex = 0;
    if (figureIndex < stateManager->FiguresCount() - 1) ++figureIndex;
    FigureRead(figureIndex);
    UpdatePointLabels();
    IndicatorChangeColor(previewFigureColor, figureColor, nextFigureColor);
    if (Node* label = currentPointText.Get()) label->SetActive(false);
    if (Node* label = previewPointText.Get()) label->SetActive(false);
}

void Drawing::ResetToDefault() {
    figureIndex = 0;
    currentLineRenderer = 0;
    stateManager->LinePassedIndexReset();
    if (Progress* progress = Progress::Instance()) progress->ProgressCountClear();
    // A composition always starts at point A of its first figure, whatever the state was
    // (a restart may come mid-line or while a bookkeeping step still waits for an event).
    if (_drawingContext && _drawingContext->State() != DrawingSystemState::FirstPointDetect)
        SetState(*_drawingContext, DrawingSystemState::FirstPointDetect);
    if (HandHintRuns()) StopHandHint();
    if (CrossButtons* crosses = _crossButtons.Get()) {
        crosses->FirstCrossHide();
        crosses->SecondCrossHide();
    }
    // Sent last, so that a handler reading the counters finds them already cleared.
    FieldEventManager::SendOnLinePassed();
}

// Gives both ends converted by the field for the current level, or a default pair when there is no
// field or no such line. A negative currentIndex turns into a huge size_t and fails the same range
// check.
std::array<Vector3, 2> Drawing::GetCurrentLineCoord() const {
    const FieldManager* field = fieldManager.Get();
    if (!field || static_cast<size_t>(currentIndex) >= linesSource.size()) return {};
    const Line& line = linesSource[static_cast<size_t>(currentIndex)];
    return {field->PositionByLevel(gameLevel, line.pointA), field->PositionByLevel(gameLevel, line.pointB)};
}

void Drawing::SetColor(ColorIndex colorIndex) {
    stateManager->colorIndex = colorIndex;
    const Vector3 a = currentPositions[0];
    // currentPositions starts zeroed, so nothing is redrawn until point A lies more than 0.1 from
    // the origin; (3, −4, 0) has length 5 and passes.
    if (std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z) > 0.1f) {
        DottedDataDraw(dottedLineSecond.Get(), currentPositions[0], 0.2f);
        DottedDataDraw(dottedLine.Get(), currentPositions[1], 0.2f);
    }
}

void Drawing::OnAllFiguresPassed() { StartRoutine(DefferdResetPoint()); }

// Handles are resolved after the wait, not before it, since a node may be gone by then.
Routine Drawing::DefferdResetPoint() {
    co_await WaitSeconds{0.25f};
    if (LineRenderer* second = dottedLineSecond.Get()) second->SetPositionCount(3);
    DottedDataDraw(dottedLineSecond.Get(), {0, 0, 0}, 0.2f);
    DottedDataDraw(dottedLine.Get(), {0, 0, 0}, 0.2f);
    if (Node* label = previewPointText.Get()) label->SetActive(false);
    if (Node* label = currentPointText.Get()) label->SetActive(false);
    if (FieldManager* field = fieldManager.Get()) {
        const Vector3 parked = field->PositionByLevel(gameLevel, 999, 999);
        if (DrawingPoints* points = drawingPoints.Get())
            if (Node* marker = points->pointPrefab.Get()) marker->SetPosition(parked);
        if (Node* preview = previewClonedPoint.Get()) preview->SetPosition(parked);
    }
    // Only the copies left by LeaveCopyOfMarker are destroyed; the preview marker lives in
    // singlePointContainer and is just moved away, ready for reuse.
    if (Node* copies = clonedPointsContainer.Get())
        for (Node* copy : copies->Children()) Node::Destroy(copy);
    // Equal ends make their distance 0, which SetCurrentPointTextPosition takes as the cue to show
    // the preview label.
    currentPositions = {Vector3{999, 999, 999}, Vector3{999, 999, 999}};
    if (FieldManager* field = fieldManager.Get()) field->AimPLace(999, 999, gameLevel);
}

void Drawing::IndicatorChangeColor(ColorIndex previewColorIndex, ColorIndex colorIndex, ColorIndex nextColorIndex) {
    const ColorsButtonManager* manager = colorsButtonManager.Get();
    if (!manager) return;
    // The colour's value is used directly as an index, so fulles needs an entry for each colour
    // passed in.
    auto sprite = [&](ColorIndex c) { return manager->fulles[static_cast<size_t>(c)]; };
    if (Image* image = labelPreview.Get()) image->SetSprite(sprite(previewColorIndex));
    if (Image* image = labelCurrent.Get()) image->SetSprite(sprite(colorIndex));
    if (Image* image = labelNext.Get()) image->SetSprite(sprite(nextColorIndex));
}
