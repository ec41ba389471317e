// Drawing: the state machine that turns taps and drags into checked lines.
#include <cmath>

#include "drawing/CoordinateText.h"
#include "drawing/CrossButtons.h"
#include "drawing/Drawing.h"
#include "drawing/DrawingPoints.h"
#include "drawing/FieldEventManager.h"
#include "drawing/LineCollider.h"
#include "field/FieldManager.h"
#include "localization/LanguagesLoader.h"
#include "localization/LocalizationManager.h"
#include "model/Progress.h"
#include "model/StateManager.h"
#include "platform/Image.h"
#include "platform/Log.h"

// One pointer event enters here and runs the handler of the current state. If that leaves the
// context in a bookkeeping state, the loop carries on with the same arguments. The last drag of a
// figure's final line therefore passes through LineDetected, SetNextLine and SetNextFigure and is
// back at FirstPointDetect before this returns.
void Drawing::DrawingStatesPerforming(DrawingContext& ctx, MethodLocation location, Vector2 coord) {
    RunStateHandler(ctx, location, coord);
    // A drag that reaches its other end finishes the line within the same event: a mouse often
    // sends nothing more before the release, and the child's next press is meant for point A.
    while (IsBookkeepingState(ctx.State())) RunStateHandler(ctx, location, coord);
}

// States that wait for no input: their handlers ignore the location and each one sets a following
// state. The loop in DrawingStatesPerforming depends on that, because a state listed here whose
// handler left it unchanged would keep the loop running forever.
bool Drawing::IsBookkeepingState(DrawingSystemState state) {
    return state == DrawingSystemState::LineDetected || state == DrawingSystemState::SetNextLine ||
           state == DrawingSystemState::SetNextFigure;
}

void Drawing::RunStateHandler(DrawingContext& ctx, MethodLocation location, Vector2 coord) {
    switch (ctx.State()) {
        case DrawingSystemState::FirstPointDetect: FirstPointDetect(ctx, location, coord); break;
        case DrawingSystemState::SecondPointDetect: SecondPointDetect(ctx, location, coord); break;
        case DrawingSystemState::CickDetectBeforeLineDetecting: CickDetectBeforeLineDetecting(ctx, location, coord); break;
        case DrawingSystemState::DrawingLineDetect: DrawingLineDetect(ctx, location, coord); break;
        case DrawingSystemState::LineDetected: LineDetected(ctx, location); break;
        case DrawingSystemState::SetNextLine: SetNextLine(ctx, location); break;
        case DrawingSystemState::SetNextFigure: SetNextFigure(ctx, location); break;
        case DrawingSystemState::CongratuationShow:
        case DrawingSystemState::Reset: break;
    }
    Log::Debug("10");
}

// Each press moves the aim, label, marker and first guide to the pressed point, right or wrong, so
// the child sees where it landed. Only a hit in the figure's colour goes on to the second point.
void Drawing::FirstPointDetect(DrawingContext& ctx, MethodLocation location, Vector2 coord) {
    if (location != MethodLocation::Down) return;
    if (Node* aim = _aim.Get()) aim->SetActive(true);
    const Coord p = GetDiscreteCoord(coord);
    // The colour check receives rawCoord, while everything placed below uses ClampedCoord.
    WrongColorShow(p.rawCoord);
    if (Node* label = previewPointText.Get())
        if (auto* text = label->GetComponentInChildren<TextLabel>(true)) text->SetColor(TextColorOf(stateManager->colorIndex));
    SetCurrentPointTextPosition(previewPointText.Get(), Vector3(p.ClampedCoord), gameLevel);
    const bool hit = SetPointPefabPos(p.ClampedCoord, currentIndex, 0);
    AimPlace(p.ClampedCoord);
    DrawDottedLine(dottedLine.Get(), Vector3(p.ClampedCoord), stateManager->colorIndex);
    ShortVibrate();
    // Both conditions are needed: the right point in the wrong colour leaves the state alone, so
    // the child can change colour and press again.
    if (hit && stateManager->colorIndex == figureColor) {
        currentPositions[0] = Vector3(p.ClampedCoord);
        LeaveCopyOfMarker(currentPositions[0]);
        SetState(ctx, DrawingSystemState::SecondPointDetect);
        // Stop first, then start: the pulse has to leave its present label before it moves to
        // point B's.
        StopHighlight();
        StartHighlight(currentPointB.Get());
        SetCaption(_markCoordinates + " " + (currentPointB ? currentPointB->Text() : std::string()));
        ShortVibrate();
        if (CrossButtons* crosses = _crossButtons.Get()) crosses->FirstCrossShow(stateManager->colorIndex);
    }
    Log::Debug("17");
}

// Handles the press for the line's other end in the same way as FirstPointDetect, but draws with
// dottedLineSecond and currentPointText, so the guide and label of the first point stay in view.
void Drawing::SecondPointDetect(DrawingContext& ctx, MethodLocation location, Vector2 coord) {
    if (location != MethodLocation::Down) return;
    if (Node* aim = _aim.Get()) aim->SetActive(true);
    const Coord p = GetDiscreteCoord(coord);
    WrongColorShow(p.rawCoord);
    const bool hit = SetPointPefabPos(p.ClampedCoord, currentIndex, 1);
    PreviewClonedPointSetPos(p.ClampedCoord);
    AimPlace(p.ClampedCoord);
    DrawDottedLine(dottedLineSecond.Get(), Vector3(p.ClampedCoord), stateManager->colorIndex);
    if (Node* label = currentPointText.Get()) {
        label->SetActive(true);
        if (auto* text = label->GetComponentInChildren<TextLabel>(true)) text->SetColor(TextColorOf(stateManager->colorIndex));
    }
    SetCurrentPointTextPosition(currentPointText.Get(), Vector3(p.ClampedCoord), gameLevel);
    ShortVibrate();
    if (hit && stateManager->colorIndex == figureColor) {
        currentPositions[1] = Vector3(p.ClampedCoord);
        LeaveCopyOfMarker(currentPositions[1]);
        // The drag draws into this record. DrawingLineDetect looks it up by currentLineRenderer
        // and would draw no line if it had not been pushed by then.
        PushNewLineRenderer(stateManager->colorIndex);
        // The aim returns to the first point, although the drag may start from either end.
        AimPlace(currentPositions[0].xy());
        SetState(ctx, DrawingSystemState::CickDetectBeforeLineDetecting);
        StartHandHint();
        StopHighlight();
        if (CrossButtons* crosses = _crossButtons.Get()) crosses->SecondCrossShow(stateManager->colorIndex);
        // The child now drags between the two points: the caption names both of them.
        const Line& line = linesSource[static_cast<size_t>(currentIndex)];
        CurrentCoord = line.pointB;
        _coordinateName.assign(1, 'B');  // a literal here trips a false -Wrestrict in GCC 12
        SetCaption(DragCaption(line));
        ShortVibrate();
    }
    Log::Debug("18");
}

// The press picks the end the drag starts from. A press on neither end keeps the state, so the
// child can simply try again.
void Drawing::CickDetectBeforeLineDetecting(DrawingContext& ctx, MethodLocation location, Vector2 coord) {
    if (location != MethodLocation::Down) return;
    // A running hint is stopped before the new start, so each press begins it afresh; the first
    // drag event then ends it.
    if (HandHintRuns()) StopHandHint();
    StartHandHint();
    const Coord p = GetDiscreteCoord(coord);
    if (static_cast<size_t>(currentIndex) >= linesSource.size()) return;
    const Line& line = linesSource[static_cast<size_t>(currentIndex)];
    // For a line from A (0, 0) to B (3, 2), a press on (3, 2) fixes that end in
    // currentPositions[0] and sets _matchPoint to PointA, so the drag is complete at (0, 0).
    if (IsPointEquivalent(p.ClampedCoord, line.pointB)) {
        SetState(ctx, DrawingSystemState::DrawingLineDetect);
        currentPositions[0] = Vector3(p.ClampedCoord);
        // _matchPoint names the end still to be reached, not the one pressed. TapDrawLine reads it
        // the same way to find its target.
        _matchPoint = Points::PointA;
    } else if (IsPointEquivalent(p.ClampedCoord, line.pointA)) {
        SetState(ctx, DrawingSystemState::DrawingLineDetect, false);
        currentPositions[0] = Vector3(p.ClampedCoord);
        _matchPoint = Points::PointB;
    }
    Log::Debug("20");
}

// Only drag events count here. currentPositions[0] stays fixed as the pressed end while
// currentPositions[1] follows the pointer, and the line, guides, label and marker are redrawn from
// these two on each event.
void Drawing::DrawingLineDetect(DrawingContext& ctx, MethodLocation location, Vector2 coord) {
    if (location != MethodLocation::Drag) return;
    const Coord p = GetDiscreteCoord(coord);
    if (HandHintRuns()) StopHandHint();
    PreviewClonedPointSetPos(currentPositions[0].xy());
    if (Node* preview = previewClonedPoint.Get())
        if (auto* image = preview->GetComponent<Image>(); image && drawingPoints)
            image->SetSprite(drawingPoints->GetSprite(stateManager->colorIndex));
    if (Node* label = previewPointText.Get()) {
        label->SetActive(true);
        if (auto* text = label->GetComponentInChildren<TextLabel>(true)) text->SetColor(TextColorOf(stateManager->colorIndex));
    }
    SetCurrentPointTextPosition(previewPointText.Get(), currentPositions[0], gameLevel);

    currentPositions[1] = Vector3(p.ClampedCoord);
    if (static_cast<size_t>(currentLineRenderer) < lineRenderersWithDiscrete.size()) {
        LineRendererWithDiscrete& record = lineRenderersWithDiscrete[static_cast<size_t>(currentLineRenderer)];
        record.positions = {currentPositions[0], currentPositions[1]};
        if (LineRenderer* renderer = record.LineRenderer.Get()) {
            if (LineCollider* colliders = lineCollider.Get()) colliders->UpdateColliderPoints(*renderer);
            // The texture scale is measured in grid units, before DrawLine converts the points to
            // field positions: a line from (0, 0) to (3, 4) has length 5 and gets 5 / 10 = 0.5
            // repeats.
            SetTextureParam(record.positions, renderer, 10);
            DrawLine(record.positions, renderer, gameLevel);
        }
    }
    // This overload also recolours and moves the label and hides the aim. At (3, 2) the guide's
    // path is 3 + 2 = 5 units long, which gives 5 / 0.2 = 25 texture repeats.
    DottedDataDraw(dottedLine.Get(), currentPositions[1], currentPointText.Get(), 0.2f);
    PlaceMarker(p.ClampedCoord);

    if (static_cast<size_t>(currentIndex) < linesSource.size()) {
        const Line& line = linesSource[static_cast<size_t>(currentIndex)];
        // Only the end named by _matchPoint finishes the line; dragging back over the starting end
        // does not.
        if ((IsPointEquivalent(p.ClampedCoord, line.pointA) && _matchPoint == Points::PointA) ||
            (IsPointEquivalent(p.ClampedCoord, line.pointB) && _matchPoint == Points::PointB))
            SetState(ctx, DrawingSystemState::LineDetected);
    }
    Log::Debug("21");
}

// Fixes the finished line. Both entries of currentPositions are exact by now, since the drag event
// that led here has just stored the matched end in the second one.
void Drawing::LineDetected(DrawingContext& ctx, MethodLocation /*location*/) {
    if (static_cast<size_t>(currentLineRenderer) < lineRenderersWithDiscrete.size())
        if (LineRenderer* renderer = lineRenderersWithDiscrete[static_cast<size_t>(currentLineRenderer)].LineRenderer.Get())
            if (LineCollider* colliders = lineCollider.Get()) colliders->Create(*renderer);
    LeaveCopyOfMarker(currentPositions[0]);
    LeaveCopyOfMarker(currentPositions[1]);
    SetState(ctx, DrawingSystemState::SetNextLine, false);
    Log::Debug("22");
}

// Counts the finished line. All the counters go up before the event is raised, so its listeners
// already see the new totals.
void Drawing::SetNextLine(DrawingContext& ctx, MethodLocation /*location*/) {
    ++currentLineRenderer;
    ++currentIndex;
    if (Progress* progress = Progress::Instance()) progress->ProgressCountIncrement();
    stateManager->LinePassedIndexIncrement();
    // The progress bar may announce the finished picture from inside this call.
    FieldEventManager::SendOnLinePassed();
    PlayLineClick();
    // With four lines, currentIndex becomes 4 after the last one, and 4 > 3 ends the figure. The
    // cast to int comes before the subtraction because an unsigned size of 0 would wrap to a huge
    // number instead of giving -1.
    const bool figureDone = currentIndex > static_cast<int>(linesSource.size()) - 1;
    SetState(ctx, figureDone ? DrawingSystemState::SetNextFigure : DrawingSystemState::FirstPointDetect, false);
    Log::Debug("23");
}

void Drawing::SetNextFigure(DrawingContext& ctx, MethodLocation /*location*/) {
    // The next figure is read first, because the highlight and caption below take their text from
    // currentPointA.
    NextFigureRead();
    SetState(ctx, DrawingSystemState::FirstPointDetect, false);
    Progress* progress = Progress::Instance();
    // Without a Progress object this is false, which is why the praise below tests progress again:
    // a missing object must not pass for a finished picture.
    const bool incomplete = progress && progress->ProgressCount() < progress->MaxProgressCount();
    if (incomplete && !HighlightRuns()) {
        StartHighlight(currentPointA.Get());
        SetCaption(_markCoordinates + " " + (currentPointA ? currentPointA->Text() : std::string()));
    }
    // The picture is complete: praise while the congratulation is on its way.
    if (progress && !incomplete) SetCaption(PraiseWord());
    if (CrossButtons* crosses = _crossButtons.Get()) {
        crosses->FirstCrossHide();
        crosses->SecondCrossHide();
    }
    StandardVibrate();
    Log::Info("Need show 1:1");
    AimPlace(currentPositions[1].xy());
    Log::Debug("24");
}

// Handles the pointer's release. An unfinished drag goes back to waiting for a press on either
// end, not to SecondPointDetect, so no second renderer is pushed and the next drag overwrites the
// positions in the same record.
void Drawing::UpActionM() {
    if (!_drawingContext) return;
    // A drag released before the other end must be started again from A or B.
    if (_drawingContext->State() == DrawingSystemState::DrawingLineDetect)
        _drawingContext->SetState(DrawingSystemState::CickDetectBeforeLineDetecting);
    // The state is read again after the change above, so the hint also returns after an abandoned
    // drag, not just after a press that missed both ends.
    if (_drawingContext->State() == DrawingSystemState::CickDetectBeforeLineDetecting && !HandHintRuns()) StartHandHint();
}

std::string Drawing::PraiseWord() const {
    return LanguagesLoader::GetInstance()->Word(stateManager->language, Words::excellent);
}
