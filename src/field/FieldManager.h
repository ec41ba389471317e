#pragma once
// The coordinate field of the game scene. Owns the geometry that ties the level's grid
// coordinates (the difficulty table's ranges), field positions in the scene (z = 0) and
// pointer pixels together, and builds the visible sheet, axes and numbers from it. The drawing
// engine converts every grid point it shows through PositionByLevel and every pointer event
// through DiscreteCoordByPointer; the game scene start sets cellStep, builds the field and
// places the aim cross.
#include <vector>

#include "field/CellParam.h"
#include "field/Coord.h"
#include "field/Pow.h"
#include "field/ScaleDependense.h"
#include "model/Level.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Node.h"

class FieldManager : public ComponentT<FieldManager> {
public:
    static constexpr float kDefaultCellStep = 0.375f;
    static constexpr float kReferenceCanvasHeight = 1366.0f;

    // --- geometry (the layout may set other values) ---
    float startOffsetX = 5;
    float startOffsetY = 3;
    float cellStep = kDefaultCellStep;
    float cellOffsetX = 0;
    float cellOffsetY = 0;
    // The shipped difficulties' numbers, read from their rows of the difficulty table.
    int countNumbersInEasy() const;    // Easy's largest number
    int countNumbersInMedium() const;  // Medium's largest number
    int countNumbersInHard() const;    // Hard's largest magnitude
    // The cells between the paper's lower-left corner and Hard's zero.
    float HardOffsetX() const;
    float HardOffsetY() const { return HardOffsetX(); }

    // --- scene objects, set by the layout ---
    NodeHandle canvas;  // its rectangle height drives the scale coefficient
    NodeHandle aim;
    NodeHandle aimLineHorizontal, aimLineVertical;  // hidden at start, never shown again
    NodeHandle parent;  // receives grid lines and number copies
    NodeHandle lineHorizontal, lineVertical;
    NodeHandle leftMarker, rightMarker, upMarker, downMarker;
    NodeHandle axisX, axisY;
    NodeHandle arrow_axis_x, arrow_axis_y;
    NodeHandle labelX, labelY;
    std::vector<NodeHandle> numbers;          // entry i shows i (0 up to the highest number)
    std::vector<NodeHandle> numbersNegative;  // entry k shows -(k + 1)

    void Start() override;

    // --- grid -> field ---
    Vector3 PositionByLevel(Level level, float x, float y) const;
    Vector3 PositionByLevel(Level level, Vector3 coord) const { return PositionByLevel(level, coord.x, coord.y); }
    Vector3 PositionByLevel(Level level, Vector2 coord) const { return PositionByLevel(level, coord.x, coord.y); }
    // A point given in cells from the paper's lower-left corner (0..10 whatever the range).
    Vector3 CellPosition(float cellX, float cellY) const;
    // Single-axis forms of PositionByLevel for Easy, Medium and Hard.
    float ex(float v) const { return PositionByLevel(Level::Easy, v, 0).x; }
    float ey(float v) const { return PositionByLevel(Level::Easy, 0, v).y; }
    float mx(float v) const { return PositionByLevel(Level::Medium, v, 0).x; }
    float my(float v) const { return PositionByLevel(Level::Medium, 0, v).y; }
    float hx(float v) const { return PositionByLevel(Level::Hard, v, 0).x; }
    float hy(float v) const { return PositionByLevel(Level::Hard, 0, v).y; }

    // --- pointer -> grid ---
    Coord DiscreteCoordByPointer(Level level, Vector2 pointerCoord) const;
    Vector2 DiscreteCoordByPointerWithRaw(Level level, Vector2 pointerCoord, Vector2& rawCoords) const;

    // --- scale ---
    Pow GetScaleCoefficient(ScaleDependense scDependense) const;
    void CellSizeUpdate();

    // --- aim cross ---
    void AimPLace(float x, float y, Level level);

    // --- construction (game scene start: DestroyField, cell size, FieldGenerate, aim) ---
    void FieldGenerate(Level level);
    void DestroyField();
    void CellGenerate(const CellParam& cellParam);
    void AxisGenerate(float coefScaling, Level level);
    void NumbersGenerate(Level level);
    void NumbersGenerateEasy() { NumbersGenerate(Level::Easy); }
    void NumbersGenerateMedium() { NumbersGenerate(Level::Medium); }
    void NumbersGenerateHard() { NumbersGenerate(Level::Hard); }
    // The number label that shows `value`, or null when the layout made none.
    Node* NumberTemplate(int value) const;
    void PlaceInCells(Node* object, float cellX, float cellY);
    void CloneInCells(Node* object, float cellX, float cellY);
    void Place(Node* object, float x, float y, Level level);
    void Place(Node* object, Vector2 coord, Level level) { Place(object, coord.x, coord.y, level); }
    Node* Clone(Node* object, Node* container, float x, float y, Level level);
    Node* CloneV2(Node* object, Node* container, Vector2 position2d, Level level);
};
