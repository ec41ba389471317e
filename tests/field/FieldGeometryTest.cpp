/*
 * Checks how FieldManager converts between level coordinates, grid cells, scene units and screen
 * pixels. Each level's range is stretched over the same ten cells, u from 0 to 10, with a cell of
 * 0.375 units. PositionByLevel goes from coordinate to scene; DiscreteCoordByPointer comes back
 * from a pixel, rounds to a node and clamps, and a round trip over the nodes ties the two
 * together. The remaining tests cover how the cell size follows the canvas height and when the aim
 * node moves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "field/FieldManager.h"
#include "model/Difficulties.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace {
// Camera chosen so that pixels convert to scene units exactly: 64 px per unit, origin at the
// screen centre (256, 512).
struct FieldGeometryTest : ::testing::Test {
    World world;
    FieldManager* field = nullptr;
    void SetUp() override {
        world.SetScreenSize({512, 1024});
        // orthographicSize is half the visible height, so 16 units fill 1024 px, 64 px each.
        world.MainCamera().orthographicSize = 8;
        world.MainCamera().position = {0, 0, -10};
        field = world.SceneRoot()->AddChild("Field")->AddComponent<FieldManager>();
    }
    // Pixel of the Medium-row value u on each axis (u = startOffset + p / cellStep).
    Vector2 PixelOfU(float ux, float uy) const {
        // u = 5 is the scene's x origin and u = 3 its y origin. One cell is 0.375 * 64 = 24 px, so
        // u = (7, 9) gives pixel (304, 656).
        return {256 + (ux - 5) * 0.375f * 64, 512 + (uy - 3) * 0.375f * 64};
    }
};

void ExpectNear3(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_EQ(a.z, 0.0f);
}
}  // namespace

TEST_F(FieldGeometryTest, GridToFieldPerDifficulty) {
    const float s = 0.375f;
    struct Case { Level level; float x, y; Vector3 expected; };
    // The expected spot is ((u - 5) * s, (u - 3) * s), with u = 2p on Easy, p on Medium and p + 5
    // on Hard. Easy (1, 2) gives u = (2, 4) and so (-3s, 1s).
    const Case cases[] = {
        {Level::Easy, 0, 0, {-5 * s, -3 * s}},     {Level::Easy, 5, 5, {5 * s, 7 * s}},
        {Level::Easy, 1, 2, {-3 * s, 1 * s}},      {Level::Medium, 0, 0, {-5 * s, -3 * s}},
        {Level::Medium, 10, 10, {5 * s, 7 * s}},   {Level::Medium, 4, 6, {-1 * s, 3 * s}},
        {Level::Hard, -5, -5, {-5 * s, -3 * s}},   {Level::Hard, 5, 5, {5 * s, 7 * s}},
        {Level::Hard, 0, 0, {0, 2 * s}},           {static_cast<Level>(7), 3, 3, {1 * s, 3 * s}},  // outside the table: the first row
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.level) << " (" << c.x << ", " << c.y << ")");
        ExpectNear3(field->PositionByLevel(c.level, c.x, c.y), c.expected);
    }
    // Every range lies over the same ten cells: Easy's unit is two of them, Hard starts at -5.
    EXPECT_FLOAT_EQ(field->CellPosition(4, 0).x, field->PositionByLevel(Level::Easy, 2, 0).x);
    EXPECT_FLOAT_EQ(field->my(7), field->PositionByLevel(Level::Medium, 0, 7).y);
    EXPECT_FLOAT_EQ(field->CellPosition(2, 0).x, field->PositionByLevel(Level::Hard, -3, 0).x);
    // Offsets shift the whole grid by whole cells.
    field->cellOffsetX = 1;
    field->cellOffsetY = -2;
    // Offsets are subtracted: x goes from -5 to -5 - 1 = -6 cells, y from -3 to -3 + 2 = -1.
    ExpectNear3(field->PositionByLevel(Level::Medium, 0, 0), {-6 * s, -1 * s});
    // The z of 9 is dropped, since ExpectNear3 wants exactly 0.
    ExpectNear3(field->PositionByLevel(Level::Medium, Vector3{0, 0, 9}), {-6 * s, -1 * s});
}

TEST_F(FieldGeometryTest, PointerSnapsHalvesToEvenAndClampsToTheBorder) {
    struct Case { Level level; float ux, uy; Vector2 raw, clamped; };
    // The pixel is turned into level units first and rounded after: Hard u = 13 is 13 - 5 = 8 raw,
    // then 5 once clamped. Halves come out exact with this camera, so the ties really reach the
    // rounding rule.
    const Case cases[] = {
        {Level::Medium, 2.5f, 3.5f, {2, 4}, {2, 4}},    // halfway: to the even neighbour
        {Level::Medium, 7, 9, {7, 9}, {7, 9}},          // on a node: that node
        {Level::Hard, 2.5f, 1.5f, {-2, -4}, {-2, -4}},  // u - 5 = -2.5 and -3.5
        {Level::Easy, 3, 5, {2, 2}, {2, 2}},            // 1.5 -> 2 and 2.5 -> 2
        {Level::Easy, 4, 10, {2, 5}, {2, 5}},
        {Level::Medium, -4, 5, {-4, 5}, {0, 5}},        // far left of the field
        {Level::Medium, 6, 14, {6, 14}, {6, 10}},       // above it
        {Level::Hard, 13, 5, {8, 0}, {5, 0}},           // far right of the Hard field
        {Level::Easy, -3, 14, {-2, 7}, {0, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.level) << " u=(" << c.ux << ", " << c.uy << ")");
        Coord coord = field->DiscreteCoordByPointer(c.level, PixelOfU(c.ux, c.uy));
        EXPECT_EQ(coord.rawCoord, c.raw);
        EXPECT_EQ(coord.ClampedCoord, c.clamped);
    }
}

TEST_F(FieldGeometryTest, EveryNodeMapsBackToItself) {
    for (const DifficultyRow& row : Difficulties::All()) {
        const Level level = row.level;
        const int lo = row.lowest, hi = row.highest;
        for (int x = lo; x <= hi; ++x)
            for (int y = lo; y <= hi; ++y) {
                Vector3 p = field->PositionByLevel(level, float(x), float(y));
                Vector3 px = world.MainCamera().WorldToScreenPoint(p);
                Coord c = field->DiscreteCoordByPointer(level, px.xy());
                ASSERT_EQ(c.ClampedCoord, Vector2(float(x), float(y))) << int(level);
            }
    }
}

TEST_F(FieldGeometryTest, ScaleCoefficientFollowsThePortraitCanvasHeight) {
    Node* canvas = world.SceneRoot()->AddChild("Canvas");
    field->canvas = canvas;
    struct Case { Vector2 screen; float canvasHeight; Pow linear, power; float cell; };
    const float r2 = std::sqrt(2.0f);
    // The reference height is 1366. At 2732 the ratio is 2: Linear returns it as the forward
    // value, Power returns its square root both ways, and the cell shrinks to about 0.265. The
    // third row's return to 0.375 shows that the size is worked out from the base, not from the
    // previous result.
    const Case cases[] = {
        {{768, 1366}, 1366, {1, 1}, {1, 1}, 0.375f},
        {{768, 2732}, 2732, {2, 1}, {r2, r2}, 0.375f / r2},
        {{1366, 768}, 2732, {1, 1}, {1, 1}, 0.375f},  // landscape
        {{1000, 1000}, 683, {1, 1}, {1, 1}, 0.375f},  // square counts as landscape
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.screen.x << "x" << c.screen.y << " canvas " << c.canvasHeight);
        // Orientation comes from Device and height from the canvas: the landscape row has a tall
        // canvas and still expects 1.
        Device::SetScreenSize(c.screen);
        canvas->SetSize({768, c.canvasHeight});
        Pow lin = field->GetScaleCoefficient(ScaleDependense::Linear);
        Pow pow = field->GetScaleCoefficient(ScaleDependense::Power);
        EXPECT_FLOAT_EQ(lin.forwardPow, c.linear.forwardPow);
        EXPECT_FLOAT_EQ(lin.backPow, c.linear.backPow);
        EXPECT_FLOAT_EQ(pow.forwardPow, c.power.forwardPow);
        EXPECT_FLOAT_EQ(pow.backPow, c.power.backPow);
        field->CellSizeUpdate();
        EXPECT_FLOAT_EQ(field->cellStep, c.cell);
    }
    // Portrait again, so that the 1 comes from the unknown mode and not from the landscape rule.
    Device::SetScreenSize({768, 1366});
    EXPECT_FLOAT_EQ(field->GetScaleCoefficient(static_cast<ScaleDependense>(5)).forwardPow, 1);
}

TEST_F(FieldGeometryTest, AimMovesToTheGridPointAndComplainsWhenPiecesAreMissing) {
    Log::SetQuiet(true);
    Log::ClearRecent();
    Node* aim = world.SceneRoot()->AddChild("Aim");
    field->aim = aim;
    // Neither guide line is set yet, so the call logs and leaves aim at the origin.
    field->AimPLace(3, 4, Level::Medium);
    EXPECT_TRUE(Log::Contains("AIM_PLACE_EXEPTION"));
    EXPECT_EQ(aim->Position(), Vector3{});

    Log::ClearRecent();
    Node* h = world.SceneRoot()->AddChild("AimH");
    Node* v = world.SceneRoot()->AddChild("AimV");
    field->aimLineHorizontal = h;
    field->aimLineVertical = v;
    h->SetLocalPosition({1, 1, 0});
    field->AimPLace(3, 4, Level::Medium);
    EXPECT_FALSE(Log::Contains("AIM_PLACE_EXEPTION"));
    ExpectNear3(aim->Position(), field->PositionByLevel(Level::Medium, 3, 4));
    EXPECT_EQ(h->Position(), (Vector3{1, 1, 0}));  // the guide lines stay
    // The coordinate is not clamped: x = 999 * 0.375, about 374.6.
    field->AimPLace(999, 999, Level::Hard);          // parked far outside the field
    EXPECT_GT(aim->Position().x, 100.0f);
}
