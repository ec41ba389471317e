#pragma once
// The drawing engine of the game field. Turns the touch surface's pointer events (through the
// event bus) into checked lines: tap point A of the current line in the figure's colour, tap
// point B, then drag from one end to the other; three bookkeeping steps follow, one per pointer
// event (fix the line, count it, read the next figure). It also walks the composition figure
// by figure, renders the drawn lines and the dotted guides, and keeps the labels, markers and
// marks that tell the child where things are. The game scene controller starts compositions
// with LineRenderersDestroy, ResetToDefault, FigureRead, ResetCurrentIndex,
// IndicatorChangeColor and UpdatePointLabels, and draws the finished picture with DrawCollection.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "drawing/CoefNewSize.h"
#include "drawing/Context.h"
#include "drawing/DrawingContext.h"
#include "drawing/DrawingSystemState.h"
#include "drawing/LineRendererWithDiscrete.h"
#include "drawing/MethodLocation.h"
#include "field/Coord.h"
#include "model/ColorIndex.h"
#include "model/Level.h"
#include "model/Line.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Injectable.h"
#include "platform/LineRenderer.h"
#include "platform/Math.h"
#include "platform/Node.h"
#include "platform/TextLabel.h"

class AnimateElements;
class ColorsButtonManager;
class CrossButtons;
class DrawingPoints;
class FieldManager;
class HandPointerAnimate;
class IVibrationService;
class LineCollider;
class PopupAction;
class SoundPlayer;
class StateManager;

class Drawing : public ComponentT<Drawing>, public IInjectable {
public:
    enum class Points { PointA = 0, PointB = 1 };

    Drawing();

    // --- services ---
    void InjectFrom(Container& container) override;
    void Construct(std::shared_ptr<IVibrationService> vibrationService);

    // --- lifecycle ---
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // --- bus handlers ---
    void PointerDownAction(Vector2 coord);
    void PointerDragAction(Vector2 coord);
    void PointerUpAction(Vector2 coord);
    void SetColor(ColorIndex colorIndex);
    void OnAllFiguresPassed();

    // --- state machine ---
    void DrawingStatesPerforming(DrawingContext& context, MethodLocation location, Vector2 coord);
    void RunStateHandler(DrawingContext& context, MethodLocation location, Vector2 coord);
    static bool IsBookkeepingState(DrawingSystemState state);
    void FirstPointDetect(DrawingContext& context, MethodLocation location, Vector2 coord);
    void SecondPointDetect(DrawingContext& context, MethodLocation location, Vector2 coord);
    void CickDetectBeforeLineDetecting(DrawingContext& context, MethodLocation location, Vector2 coord);
    void DrawingLineDetect(DrawingContext& context, MethodLocation location, Vector2 coord);
    void LineDetected(DrawingContext& context, MethodLocation location);
    void SetNextLine(DrawingContext& context, MethodLocation location);
    void SetNextFigure(DrawingContext& context, MethodLocation location);
    void UpActionM();
    Coord GetDiscreteCoord(Vector2 coord) const;
    static bool IsPointEquivalent(Vector2 pointA, Vector2 pointB);
    void WrongColorShow(Vector2 discreteCoord);
    // The current state; nullopt until the component has started.
    std::optional<DrawingSystemState> CurrentState() const;

    // --- a line drawn by a tap ---
    // Once A and B are accepted, a tap on either end (with the tapping switch on), or a key
    // press at the aim on either end, draws the line from that end to the other over
    // kTapDrawSeconds and counts it as a completed drag does.
    static constexpr float kTapDrawSeconds = 0.35f;
    // The keyboard's and the gamepad's tap at a grid node: a press there, and when it starts the
    // line, the line drawn as by a tap (whether or not the tapping switch is on).
    void TapAtGrid(Vector2 gridPoint);
    bool TapDrawRuns() const { return tapDrawing_; }
    Vector2 ScreenPointOfGrid(Vector2 gridPoint) const;

    // --- figures and lines ---
    void FigureRead(int index);
    void NextFigureRead();
    void ResetToDefault();
    void ResetCurrentIndex() { currentIndex = 0; }
    std::array<Vector3, 2> GetCurrentLineCoord() const;
    void IndicatorChangeColor(ColorIndex previewColorIndex, ColorIndex colorIndex, ColorIndex nextColorIndex);

    // --- rendering ---
    LineRenderer* LineRendererCreate(Node* parent, const Material& material);
    void DrawLine(const std::vector<Vector3>& points, LineRenderer* lineRenderer, Level level);
    void SetTextureParam(const std::vector<Vector3>& points, LineRenderer* lineRenderer, float scale);
    void PushNewLineRenderer(ColorIndex colorIndex);
    void LineRenderersDestroy();
    void DottedLineSetup();
    void DrawDottedLine(LineRenderer* line, Vector3 position, ColorIndex colorIndex);
    void DottedDataDraw(LineRenderer* line, Vector3 position, float percent);
    void DottedDataDraw(LineRenderer* line, Vector3 position, Node* pointText, float percent);
    CoefNewSize NewSize(Node* parent);
    static float GetCoefficient(const std::array<Vector3, 4>& corners, float maxValue, float percentSize);
    void DrawCollection(Node* parent);
    // The game scene calls this when the level's file could not be read: the field is left
    // empty, without labels or caption, and the info popup says so.
    void PictureUnavailable();

    // --- labels and markers ---
    void UpdatePointLabels();
    void StartIndicatorAnimation();
    void LanguageChangedHandler();
    void SetCurrentPointTextPosition(Node* text, Vector3 position, Level level);
    bool SetPointPefabPos(Vector2 discreteCoord, int currentIndex, int pointIndex);
    void PreviewClonedPointSetPos(Vector2 discreteCoord);
    void AimPlace(Vector2 discreteCoord);

    // --- state (public: the layout sets the references, the game scene and tests read) ---
    StateManager* stateManager = nullptr;
    Handle<FieldManager> fieldManager;
    Level gameLevel = Level::Easy;
    std::optional<DrawingContext> _drawingContext;
    std::shared_ptr<Context> context;  // the older state cycle; created at start, never run

    std::vector<Line> linesSource;
    int currentIndex = 0;
    std::array<Vector3, 2> currentPositions{};
    Points _matchPoint = Points::PointA;
    int figureIndex = 0;
    ColorIndex figureColor = ColorIndex::Red;
    ColorIndex previewFigureColor = ColorIndex::Red;
    ColorIndex nextFigureColor = ColorIndex::Red;
    Line prevLine;
    Line nextLine;

    std::vector<LineRendererWithDiscrete> lineRenderersWithDiscrete;
    int currentLineRenderer = 0;
    NodeHandle LRWDContainer;
    std::vector<Material> materials;               // per ColorIndex
    std::vector<Material> dottedMaterials;         // per ColorIndex
    std::vector<Material> dottedPreviewMaterials;  // per ColorIndex
    NodeHandle dottedLineContainer;
    Handle<LineRenderer> dottedLine;        // "Current_point_dimentions"
    Handle<LineRenderer> dottedLineSecond;  // "Preview_point_dimentions"
    std::vector<Color> textColors;          // per ColorIndex

    Handle<Image> labelPreview, labelCurrent, labelNext;
    Handle<ColorsButtonManager> colorsButtonManager;

    Handle<TextLabel> currentPointA, currentPointB;
    Handle<TextLabel> prevPointA, prevPointB;
    Handle<TextLabel> nextPointA, nextPointB;
    NodeHandle checkIcon;
    Handle<TextLabel> _inputCoordinateText;  // the instruction caption
    Handle<TextLabel> _showWriteLine;        // the line-drawing caption (shown by the hand hint)
    std::string _markCoordinates;
    std::string _coordinateName;
    Vector2 CurrentCoord;
    NodeHandle currentPointText;
    NodeHandle previewPointText;
    Handle<TextLabel> currentText, previewText;
    Handle<DrawingPoints> drawingPoints;
    NodeHandle clonedPointsContainer;
    NodeHandle singlePointContainer;
    NodeHandle previewClonedPoint;
    NodeHandle _aim;

    Handle<CrossButtons> _crossButtons;
    Handle<LineCollider> lineCollider;
    Handle<PopupAction> _popupAction;
    Handle<AnimateElements> _animElements;
    Handle<HandPointerAnimate> _handPointerAnimate;
    Handle<SoundPlayer> soundPlayer;
    std::shared_ptr<IVibrationService> _vibrationService;

private:
    void SetState(DrawingContext& context, DrawingSystemState state, bool log = true);
    // Feedback and widgets.
    void ShortVibrate();
    void StandardVibrate();
    void PlayLineClick();
    void GeneratePopup();
    void ShowWrongColorPopup();
    void LeaveCopyOfMarker(Vector3 point);
    void PlaceMarker(Vector2 discreteCoord);
    Routine DefferdResetPoint();
    void StartTapDraw();
    Routine TapDrawLine();
    bool pressWithoutDrag_ = false;  // the press that started the line has not left its node
    bool tapDrawing_ = false;
    Routine RefreshTextsWhenLocalized();
    Routine PictureUnavailablePopup();
    void RefreshCaptionForState();
    std::string DragCaption(const Line& line) const;
    std::string PraiseWord() const;
    void SetCaption(const std::string& text);
    void StartHighlight(TextLabel* label);
    void StopHighlight();
    void StartHandHint();
    void StopHandHint();
    bool HandHintRuns() const;
    bool HighlightRuns() const;
    Color TextColorOf(ColorIndex colorIndex) const;
    const Material& MaterialOf(const std::vector<Material>& table, ColorIndex colorIndex) const;
};
