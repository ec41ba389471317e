// Drawing: the indicator labels, the instruction caption, the coordinate labels and the marker.
#include <cmath>

#include "drawing/CoordinateText.h"
#include "drawing/Drawing.h"
#include "drawing/DrawingPoints.h"
#include "field/FieldManager.h"
#include "localization/LocalizationManager.h"
#include "model/Difficulties.h"
#include "model/Progress.h"
#include "model/StateManager.h"
#include "platform/Log.h"
#include "platform/Tween.h"
#include "platform/World.h"

namespace {
constexpr float kPopScale = 1.8f;
// Seconds for one direction: growing and shrinking back take 0.22 s together.
constexpr float kPopTime = 0.11f;

void SetLabel(const Handle<TextLabel>& label, const std::string& text) {
    if (TextLabel* l = label.Get()) l->SetText(text);
}

// A short grow-and-back so the child sees the labels change.
void Pop(const Handle<TextLabel>& label) {
    TextLabel* l = label.Get();
    if (!l || !World::HasCurrent()) return;
    Node* node = l->GetNode();
    // The callback keeps a handle instead of the raw pointer, because the label can be destroyed
    // while it is still growing.
    NodeHandle target(node);
    World::Current().Tweens().Scale(node, kPopScale, kPopTime)->SetEase(Ease::InOutBounce).OnComplete([target] {
        // Shrinks to scale 1, not to the scale the label had before, so a popped label ends at 1
        // whatever its layout set.
        if (Node* n = target.Get()) World::Current().Tweens().Scale(n, 1.0f, kPopTime)->SetEase(Ease::InOutBounce);
    });
}

std::string TextOf(const Handle<TextLabel>& label) { return label ? label->Text() : std::string(); }
}  // namespace

// Shows the first line of the previous, current and next figure, whatever currentIndex is.
// FigureRead must have run, as it fills prevLine, linesSource and nextLine. The check icon is set
// before the empty test, so it is refreshed even when the labels are not.
void Drawing::UpdatePointLabels() {
    if (Node* check = checkIcon.Get()) {
        Progress* progress = Progress::Instance();
        check->SetActive(progress && progress->ProgressCount() != 0);
    }
    if (linesSource.empty()) {
        Log::Error("UpdatePointLabels: the current figure has no line");
        return;
    }
    const Line& first = linesSource[0];
    SetLabel(prevPointA, PointLabelText("A", prevLine.pointA));
    SetLabel(prevPointB, PointLabelText("B", prevLine.pointB));
    SetLabel(currentPointA, PointLabelText("A", first.pointA));
    SetLabel(currentPointB, PointLabelText("B", first.pointB));
    SetLabel(nextPointA, PointLabelText("A", nextLine.pointA));
    SetLabel(nextPointB, PointLabelText("B", nextLine.pointB));
    Pop(currentPointA);
    Pop(currentPointB);
}

void Drawing::StartIndicatorAnimation() {
    // A pulse left running elsewhere would keep going; one highlight at a time.
    if (HighlightRuns()) StopHighlight();
    // Must come before the caption is set below: it fetches _markCoordinates. It also writes a
    // caption naming both points, which the last line here replaces with point A alone.
    LanguageChangedHandler();
    if (linesSource.empty()) return;  // no picture to draw: nothing to point at
    StartHighlight(currentPointA.Get());
    SetCaption(_markCoordinates + " " + TextOf(currentPointA));
}

// The caption takes the points from the text of the current labels, so UpdatePointLabels has to
// run first for them to be right.
void Drawing::LanguageChangedHandler() {
    _markCoordinates = LocalizationManager::GetLocalizedString("Menu settings", "Mark coordinates");
    SetCaption(linesSource.empty() ? std::string() : _markCoordinates + " " + TextOf(currentPointA) + " ; " + TextOf(currentPointB));
    if (TextLabel* drawCaption = _showWriteLine.Get())
        drawCaption->SetText(FormatText(LocalizationManager::GetLocalizedString("Field scene", "drawLineCaption"), {"A", "B"}));
}

// Unlike LanguageChangedHandler, this picks the caption by state, since the child may have moved
// past point A while the tables were loading.
Routine Drawing::RefreshTextsWhenLocalized() {
    co_await WaitUntil{[] { return LocalizationManager::InitializationDone(); }};
    _markCoordinates = LocalizationManager::GetLocalizedString("Menu settings", "Mark coordinates");
    if (TextLabel* drawCaption = _showWriteLine.Get())
        drawCaption->SetText(FormatText(LocalizationManager::GetLocalizedString("Field scene", "drawLineCaption"), {"A", "B"}));
    RefreshCaptionForState();
}

void Drawing::RefreshCaptionForState() {
    if (!_drawingContext) return;
    switch (_drawingContext->State()) {
        case DrawingSystemState::FirstPointDetect: SetCaption(_markCoordinates + " " + TextOf(currentPointA)); break;
        case DrawingSystemState::SecondPointDetect: SetCaption(_markCoordinates + " " + TextOf(currentPointB)); break;
        case DrawingSystemState::CickDetectBeforeLineDetecting:
        case DrawingSystemState::DrawingLineDetect:
            // When currentIndex has no line, the caption is left as it was.
            if (static_cast<size_t>(currentIndex) < linesSource.size())
                SetCaption(DragCaption(linesSource[static_cast<size_t>(currentIndex)]));
            break;
        default: break;  // the bookkeeping steps keep the caption they found
    }
}

// Fills the placeholders with full point labels: a line from (3, −4) to (0, 2) puts A(3; −4) in
// {0} and B(0; 2) in {1}.
std::string Drawing::DragCaption(const Line& line) const {
    return FormatText(LocalizationManager::GetLocalizedString("Field scene", "drawLineCaption"),
                      {PointLabelText("A", line.pointA), PointLabelText("B", line.pointB)});
}

// Writes the position's coordinates into the label and places it beside the point, then settles
// which of the two coordinate labels is visible. The position is in the range's units, the same as
// the lines' points.
void Drawing::SetCurrentPointTextPosition(Node* text, Vector3 position, Level level) {
    FieldManager* field = fieldManager.Get();
    if (!text || !field) return;
    // One cell above the point (below it under zero), in the range's units; kept clear of the
    // left edge, where a label would cover the numbers: a cell and a half when a unit is two
    // cells, else one cell.
    const DifficultyRow& paper = DifficultyOf(level);
    // The size of one cell in units. With 2 cells per unit c is 0.5, and a lowest of −5 gives a
    // left limit of −5 + 1.5 × 0.5 = −4.25.
    const float c = 1 / paper.CellsPerUnit();
    const float lowest = static_cast<float>(paper.lowest) + (paper.CellsPerUnit() >= 2 ? 1.5f : 1.0f) * c;
    const auto highest = static_cast<float>(paper.highest);
    const float x = position.x, y = position.y;
    // The side depends on stateManager->pointerCoord, not on position, so that must be up to date
    // before the call. For a bottom row at y = −5 with c = 1, s starts at −1, the correction below
    // makes it 1, and the label lands at −4.
    float s = stateManager->pointerCoord.y < 0 ? -c : c;
    // The bottom row under crossing axes: keep the label on the field.
    if (paper.AxesInside() && std::fabs(y - static_cast<float>(paper.lowest)) < 0.1f) s += 2 * c;
    if (auto* label = text->GetComponentInChildren<TextLabel>(true)) label->SetText(CoordinateText({x, y}));
    // Only the placement is clamped, and only in x: with a left limit of −4.25, a point at x = −5
    // has its label at −4.25 while the text still says −5.
    const float shownX = x < lowest ? lowest : (x > highest ? highest : x);
    field->Place(text, shownX, y + s, level);

    Node* current = currentPointText.Get();
    Node* preview = previewPointText.Get();
    Vector3 d = currentPositions[0] - currentPositions[1];
    if (preview && std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) < 0.1f) preview->SetActive(true);
    // The two labels never show the same coordinates at once.
    currentText = current ? current->GetComponentInChildren<TextLabel>(true) : nullptr;
    previewText = preview ? preview->GetComponentInChildren<TextLabel>(true) : nullptr;
    // Has to follow both the new text and the activation above, so that a preview label just
    // switched on is hidden again if it repeats the current one. Non-null text handles also imply
    // that both nodes exist.
    if (currentText && previewText && currentText->Text() == previewText->Text()) {
        preview->SetActive(false);
        current->SetActive(true);
    }
}

// Tells whether the coordinate is the wanted end of the line at index: pointIndex 0 means A, any
// other value B. The marker is moved there whether it matches or not, and an index outside the
// figure gives false.
bool Drawing::SetPointPefabPos(Vector2 discreteCoord, int index, int pointIndex) {
    bool result = false;
    if (index >= 0 && static_cast<size_t>(index) < linesSource.size()) {
        const Line& line = linesSource[static_cast<size_t>(index)];
        // The tolerance is only about a millionth of the value, so the coordinate must already be
        // snapped to the grid, as GetDiscreteCoord does.
        result = IsPointEquivalent(pointIndex == 0 ? line.pointA : line.pointB, discreteCoord);
    }
    PlaceMarker(discreteCoord);
    return result;
}

// Moves the one clone made in Start; until that exists the call does nothing.
void Drawing::PreviewClonedPointSetPos(Vector2 discreteCoord) {
    Node* preview = previewClonedPoint.Get();
    FieldManager* field = fieldManager.Get();
    if (preview && field) preview->SetPosition(field->PositionByLevel(gameLevel, discreteCoord));
}

// The coordinate is passed on without clamping to the level's range.
void Drawing::AimPlace(Vector2 discreteCoord) {
    if (FieldManager* field = fieldManager.Get()) field->AimPLace(discreteCoord.x, discreteCoord.y, gameLevel);
    Log::Debug("12");
}
