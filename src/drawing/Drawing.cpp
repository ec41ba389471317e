// Drawing: construction, services, lifecycle, the bus handlers and the shared helpers.
#include "drawing/Drawing.h"

#include <cmath>
#include <limits>

#include "audio/IVibrationService.h"
#include "drawing/DrawingPoints.h"
#include "drawing/FieldEventManager.h"
#include "drawing/StateFirstPointDetect.h"
#include "field/FieldManager.h"
#include "localization/LocalizationManager.h"
#include "model/Difficulties.h"
#include "model/StateManager.h"
#include "platform/Container.h"
#include "platform/Input.h"
#include "platform/Log.h"

namespace {
// Tags that tell this component's handlers apart on the bus.
enum BusTag { kDrag = 1, kDown, kUp, kColor, kAllPassed };
}  // namespace

Drawing::Drawing() : stateManager(StateManager::GetInstance()) {}

void Drawing::InjectFrom(Container& container) { Construct(container.Resolve<IVibrationService>()); }

void Drawing::Construct(std::shared_ptr<IVibrationService> vibrationService) { _vibrationService = std::move(vibrationService); }

void Drawing::Awake() {
    FieldEventManager::OnTouchPadDrag.Subscribe(this, [this](Vector2 c) { PointerDragAction(c); }, kDrag);
    FieldEventManager::OnTouchPadDown.Subscribe(this, [this](Vector2 c) { PointerDownAction(c); }, kDown);
    FieldEventManager::OnTouchPadUp.Subscribe(this, [this](Vector2 c) { PointerUpAction(c); }, kUp);
    FieldEventManager::OnChangeColor.Subscribe(this, [this](ColorIndex c) { SetColor(c); }, kColor);
    FieldEventManager::OnAllFiguresPassed.Subscribe(this, [this] { OnAllFiguresPassed(); }, kAllPassed);
    soundPlayer = stateManager->soundPlayer;
    gameLevel = stateManager->level;
    IndicatorChangeColor(previewFigureColor, figureColor, nextFigureColor);
    DottedLineSetup();
}

void Drawing::Start() {
    // Not removed on destruction: the language event skips handlers of destroyed components.
    LocalizationManager::OnLanguageChanged.Subscribe(this, [this] { LanguageChangedHandler(); });
    if (FieldManager* field = fieldManager.Get()) field->AimPLace(999, 999, gameLevel);
    // A composition started before this component did leaves the state machine at its start.
    _drawingContext.emplace(DrawingSystemState::FirstPointDetect);
    context = std::make_shared<Context>(std::make_unique<StateFirstPointDetect>());
    StartIndicatorAnimation();
    Log::Info("============== STATE: FirstPointDetect ==============");
    if (DrawingPoints* points = drawingPoints.Get()) {
        points->SetColor(stateManager->colorIndex);
        if (FieldManager* field = fieldManager.Get())
            previewClonedPoint = field->CloneV2(points->pointPrefab.Get(), singlePointContainer.Get(), {0, 0}, gameLevel);
    }
    GeneratePopup();
    // Texts looked up before the tables were ready read as their keys; redo them once ready.
    if (!LocalizationManager::InitializationDone()) StartRoutine(RefreshTextsWhenLocalized());
}

void Drawing::OnDestroy() {
    FieldEventManager::OnTouchPadDrag.Unsubscribe(this, kDrag);
    FieldEventManager::OnTouchPadDown.Unsubscribe(this, kDown);
    FieldEventManager::OnTouchPadUp.Unsubscribe(this, kUp);
    FieldEventManager::OnChangeColor.Unsubscribe(this, kColor);
    FieldEventManager::OnAllFiguresPassed.Unsubscribe(this, kAllPassed);
}

void Drawing::PointerDownAction(Vector2 coord) {
    if (tapDrawing_) return;  // the line being drawn by a tap finishes first
    if (stateManager->IsPointerAllow() && _drawingContext) {
        const bool startsLine = _drawingContext->State() == DrawingSystemState::CickDetectBeforeLineDetecting;
        DrawingStatesPerforming(*_drawingContext, MethodLocation::Down, coord);
        pressWithoutDrag_ = startsLine && _drawingContext->State() == DrawingSystemState::DrawingLineDetect;
    }
    Log::Debug("9");
}

void Drawing::PointerDragAction(Vector2 coord) {
    if (tapDrawing_) return;
    if (pressWithoutDrag_ && !IsPointEquivalent(GetDiscreteCoord(coord).ClampedCoord, currentPositions[0].xy()))
        pressWithoutDrag_ = false;
    if (_drawingContext) DrawingStatesPerforming(*_drawingContext, MethodLocation::Drag, coord);
    Vector3 d = currentPositions[0] - currentPositions[1];
    if (std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z) < 1)
        if (Node* label = currentPointText.Get()) label->SetActive(false);
    Log::Debug("11");
}

void Drawing::PointerUpAction(Vector2 /*coord*/) {
    // A tap on an end of the accepted line draws it, with the tapping switch on. The release is
    // taken as it comes: a quick click can press and release within one frame.
    if (pressWithoutDrag_ && stateManager->menuTapDraw() && _drawingContext &&
        _drawingContext->State() == DrawingSystemState::DrawingLineDetect) {
        StartTapDraw();
    } else if (Input::touchCount() >= 1 && Input::GetTouch(0).phase == TouchPhase::Ended) {
        // Otherwise a release is read from the touch state only; the event's position is not used.
        UpActionM();
    }
    Log::Debug("16");
}

std::optional<DrawingSystemState> Drawing::CurrentState() const {
    if (!_drawingContext) return std::nullopt;
    return _drawingContext->State();
}

Coord Drawing::GetDiscreteCoord(Vector2 coord) const {
    const FieldManager* field = fieldManager.Get();
    if (!field) return {};
    if (Input::touchCount() >= 1) return field->DiscreteCoordByPointer(gameLevel, Input::GetTouch(0).position);
    return field->DiscreteCoordByPointer(gameLevel, coord);
}

bool Drawing::IsPointEquivalent(Vector2 a, Vector2 b) {
    auto same = [](float u, float v) {
        const float tolerance = std::max(1e-6f * std::max(std::fabs(u), std::fabs(v)),
                                         std::numeric_limits<float>::denorm_min() * 8);
        return std::fabs(v - u) < tolerance;
    };
    return same(a.x, b.x) && same(a.y, b.y);
}

void Drawing::WrongColorShow(Vector2 discreteCoord) {
    const auto lo = static_cast<float>(DifficultyOf(gameLevel).lowest);
    const auto hi = static_cast<float>(DifficultyOf(gameLevel).highest);
    const bool inside = discreteCoord.x >= lo && discreteCoord.x <= hi && discreteCoord.y >= lo && discreteCoord.y <= hi;
    // Without a picture (its file could not be read) no colour is wrong.
    if (stateManager->colorIndex != figureColor && inside && !linesSource.empty()) ShowWrongColorPopup();
    Log::Debug("19");
}

void Drawing::SetState(DrawingContext& ctx, DrawingSystemState state, bool log) {
    ctx.SetState(state);
    if (log) Log::Info("============== STATE: " + std::string(DrawingSystemStateName(state)) + " ==============");
}

void Drawing::LeaveCopyOfMarker(Vector3 point) {
    DrawingPoints* points = drawingPoints.Get();
    FieldManager* field = fieldManager.Get();
    if (!points || !field) return;
    points->SetColor(stateManager->colorIndex);
    field->CloneV2(points->pointPrefab.Get(), clonedPointsContainer.Get(), point.xy(), gameLevel);
}

void Drawing::PlaceMarker(Vector2 discreteCoord) {
    DrawingPoints* points = drawingPoints.Get();
    FieldManager* field = fieldManager.Get();
    if (!points || !field) return;
    points->SetColor(stateManager->colorIndex);
    field->Place(points->pointPrefab.Get(), discreteCoord, gameLevel);
}

void Drawing::SetCaption(const std::string& text) {
    if (TextLabel* caption = _inputCoordinateText.Get()) caption->SetText(text);
}

Color Drawing::TextColorOf(ColorIndex colorIndex) const {
    size_t i = static_cast<size_t>(colorIndex);
    return i < textColors.size() ? textColors[i] : Color{40, 44, 52, 255};
}

const Material& Drawing::MaterialOf(const std::vector<Material>& table, ColorIndex colorIndex) const {
    static const Material fallback;
    size_t i = static_cast<size_t>(colorIndex);
    return i < table.size() ? table[i] : fallback;
}
