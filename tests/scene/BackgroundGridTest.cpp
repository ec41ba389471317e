/*
 * Tests the ruled background grid: how many rulings are made, how cell size follows the canvas
 * shape, and when a resize rebuilds them. Most of the fixture's work is in Build, which wires a
 * generator, four boundary markers and two template lines to the component under test; the rulings
 * then appear as children of one node and are read back from there. The layout test uses the real
 * background builder instead and compares the rulings with the camera's view. Device's screen size
 * is shared between tests, so the fixture sets it before each test and puts it back afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "field/BackGroundGenerate.h"
#include "field/LinesGenerate.h"
#include "layouts/BackgroundLayout.h"
#include "platform/Canvas.h"
#include "platform/Device.h"
#include "platform/LineRenderer.h"
#include "platform/World.h"

namespace {
// A portrait screen at the reference shape, so the cell is exactly 0.375 scene units.
struct BackgroundGridTest : ::testing::Test {
    World world;
    const float s = 0.375f;
    Node* canvasNode = nullptr;
    Node* lines = nullptr;
    Node* hLine = nullptr;
    Node* vLine = nullptr;
    LinesGenerate* generator = nullptr;

    void SetUp() override {
        // Device and the world each hold a screen size, and both must agree before anything is
        // built.
        Device::SetScreenSize({768, 1366});
        world.SetScreenSize({768, 1366});
    }
    void TearDown() override { Device::SetScreenSize({540, 960}); }

    // Builds the background by hand with bounds `up` cells apart vertically and `across`
    // horizontally; the component wakes when the scene root is activated.
    BackGroundGenerate* Build(float up, float across) {
        Node* root = world.SceneRoot();
        // The root stays inactive while the parts are wired, so the component does not wake with
        // its markers and templates still unset.
        root->SetActive(false);
        Node* holder = root->AddChild("Background");
        generator = holder->AddComponent<LinesGenerate>();
        auto marker = [&](const char* n, float x, float y) {
            Node* m = holder->AddChild(n);
            m->SetLocalPosition({x, y, 0});
            return m;
        };
        // The markers sit half the extent either side of the origin: 20 cells up gives y of plus
        // and minus 20 * 0.375 / 2 = 3.75.
        generator->leftMarker = marker("L", -across * s / 2, 0);
        generator->rightMarker = marker("R", across * s / 2, 0);
        generator->upMarker = marker("U", 0, up * s / 2);
        generator->downMarker = marker("D", 0, -up * s / 2);
        hLine = holder->AddChild("H");
        // The templates stand off the origin by different amounts, 0.1 up and 0.2 across, which is
        // how Offsets tells their copies apart.
        hLine->SetLocalPosition({0, 0.1f, 0});
        hLine->AddComponent<LineRenderer>();
        hLine->SetActive(false);
        vLine = holder->AddChild("V");
        vLine->SetLocalPosition({0.2f, 0, 0});
        vLine->AddComponent<LineRenderer>();
        vLine->SetActive(false);
        lines = holder->AddChild("Lines");
        canvasNode = root->AddChild("Canvas");
        canvasNode->AddComponent<Canvas>()->Fit(world.ScreenSize());
        auto* bg = canvasNode->AddComponent<BackGroundGenerate>();
        bg->parent = lines;
        bg->canvas = canvasNode;
        bg->lineHorizontal = hLine;
        bg->lineVertical = vLine;
        bg->linesGenerate = generator;
        root->SetActive(true);
        return bg;
    }
    // Cell offsets k of the live copies of one template, sorted.
    std::vector<int> Offsets(bool horizontal) const {
        std::vector<int> ks;
        for (Node* c : lines->Children()) {
            // Destroyed rulings can stay among the children for a while, so those awaiting removal
            // are passed over.
            if (c->DestroyPending() || !c->ActiveSelf()) continue;
            Vector3 p = c->Position();
            // A horizontal copy keeps x 0 and has y at 0.1 plus whole cells; the remainder is the
            // distance to the nearest whole cell, so it works for negative offsets too. A vertical
            // copy has y 0, which is 0.1 off and fails the test.
            const bool isH = p.x == 0 && std::fabs(std::remainder(p.y - 0.1f, s)) < 1e-4f;
            if (horizontal != isH) continue;
            // Rounding rather than truncating absorbs float error: y -4.775 gives -4.875 / 0.375,
            // which must become -13 and not -12.
            ks.push_back(static_cast<int>(std::lround((horizontal ? p.y - 0.1f : p.x - 0.2f) / s)));
        }
        std::sort(ks.begin(), ks.end());
        return ks;
    }
    void Frame() { world.RunFrame(1.0f / 60, {}, nullptr); }
};

// Both ends are included, so Range(-13, 12) holds 26 values.
std::vector<int> Range(int from, int to) {
    std::vector<int> v;
    for (int k = from; k <= to; ++k) v.push_back(k);
    return v;
}
}  // namespace

TEST_F(BackgroundGridTest, CountsFollowTheBoundsWithThreeExtraCellsAboveAndBelow) {
    Build(20, 12.5f);
    EXPECT_FLOAT_EQ(generator->cellStep, 0.375f);
    // An even count n runs from -n / 2 to n / 2 - 1, one more below the template than above it.
    EXPECT_EQ(Offsets(true), Range(-13, 12)) << "H = 20 + 6 = 26 rulings";
    EXPECT_EQ(Offsets(false), Range(-6, 5)) << "W = whole part of 12.5 = 12 rulings";
    EXPECT_EQ(lines->ChildCount(), 38u);
}

TEST_F(BackgroundGridTest, ABurstOfSizeChangesRebuildsOnceAtTheEndOfTheFrame) {
    BackGroundGenerate* bg = Build(20, 12.5f);
    ASSERT_EQ(bg->Builds(), 1);
    // The frame is stepped phase by phase so that the counters can be read between the size
    // changes and the rebuild.
    world.BeginFrame(1.0f / 60);
    // Three sizes reported within one frame (a window being dragged).
    world.SetScreenSize({768, 1200});
    world.SetScreenSize({768, 1300});
    // The burst ends on the starting size, so the same 38 rulings are expected after the rebuild.
    world.SetScreenSize({768, 1366});
    world.UpdatePhase();
    EXPECT_EQ(bg->PendingRebuilds(), 3);
    EXPECT_EQ(bg->Builds(), 1) << "nothing is rebuilt before the end of the frame";
    world.EndFrame();
    EXPECT_EQ(bg->Builds(), 2) << "exactly one rebuild for the burst";
    EXPECT_EQ(bg->PendingRebuilds(), 0);
    EXPECT_EQ(lines->ChildCount(), 38u) << "the old rulings were cleared, not doubled";
}

TEST_F(BackgroundGridTest, TallerCanvasGivesSmallerCellsAndSquareOrLandscapeKeepsTheDefault) {
    LinesGenerate lg;
    Node canvas("Canvas");
    struct Case { Vector2 screen; float canvasHeight; ScaleDependense dep; float forward, back; };
    // Canvas heights follow from the width of 768: for 1080x2400, 768 * 2400 / 1080 = 1706.67.
    // Against 1366 that is a ratio of 1.249; Power expects its square root, 1.118, both ways,
    // while Linear expects the ratio forward and 1 back. A canvas shorter than 1366 gives less
    // than 1. The square row's ratio would be 0.56, yet 1 is expected, so the ratio must not be
    // used there.
    const Case cases[] = {
        {{1080, 2400}, 1706.67f, ScaleDependense::Power, std::sqrt(1706.67f / 1366), std::sqrt(1706.67f / 1366)},
        {{1080, 2400}, 1706.67f, ScaleDependense::Linear, 1706.67f / 1366, 1},
        {{1536, 2048}, 1024, ScaleDependense::Power, std::sqrt(1024.0f / 1366), std::sqrt(1024.0f / 1366)},
        {{1000, 1000}, 768, ScaleDependense::Power, 1, 1},  // not portrait
        {{1920, 1080}, 432, ScaleDependense::Linear, 1, 1},
    };
    for (const Case& c : cases) {
        Device::SetScreenSize(c.screen);
        canvas.SetSize({768, c.canvasHeight});
        Pow p = lg.GetScaleCoefficient(&canvas, c.dep);
        EXPECT_NEAR(p.forwardPow, c.forward, 1e-5f) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(p.backPow, c.back, 1e-5f) << c.screen.x << "x" << c.screen.y;
    }
    Device::SetScreenSize({1080, 2400});
    canvas.SetSize({768, 1706.67f});
    lg.CellSizeUpdate(&canvas);
    // The cell is divided by the Power coefficient: 0.375 / 1.118 is about 0.335.
    EXPECT_NEAR(lg.cellStep, 0.375f / std::sqrt(1706.67f / 1366), 1e-5f);
}

TEST_F(BackgroundGridTest, LayoutCoversTheCameraViewOnEveryScreenShape) {
    for (Vector2 screen : {Vector2{540, 960}, Vector2{1080, 2400}, Vector2{1536, 2048}}) {
        // A new world for each shape keeps the rulings of the previous one out of the extents.
        World w;
        Device::SetScreenSize(screen);
        w.SetScreenSize(screen);
        w.MainCamera().orthographicSize = 6;
        // The camera stands off the origin, so a grid centred on the origin instead of the camera
        // would be caught.
        w.MainCamera().position = {0.3f, 1.2f, -10};
        Node* root = w.SceneRoot();
        root->SetActive(false);
        Node* canvas = root->AddChild("Canvas");
        canvas->AddComponent<Canvas>()->Fit(screen);
        background::BuildBackground(root, canvas, w.MainCamera());
        root->SetActive(true);
        const Camera& cam = w.MainCamera();
        // The orthographic size is half the view's height; at 540x960 the half width is 6 * 540 /
        // 960 = 3.375.
        const float halfH = cam.orthographicSize, halfW = halfH * screen.x / screen.y;
        // The extremes start inverted, so if a direction had no rulings at all its edge checks
        // below would fail.
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        int count = 0;
        Node* lines = root->Find("Lines");
        for (Node* c : lines->Children()) {
            auto* lr = c->GetComponent<LineRenderer>();
            ASSERT_NE(lr, nullptr);
            Vector3 a = c->TransformPoint(lr->GetPosition(0)), b = c->TransformPoint(lr->GetPosition(1));
            // Equal y at both ends marks a horizontal ruling, which counts towards the vertical
            // extent; the others count towards the horizontal one.
            if (a.y == b.y) { minY = std::min(minY, a.y); maxY = std::max(maxY, a.y); }
            else { minX = std::min(minX, a.x); maxX = std::max(maxX, a.x); }
            // Only a horizontal ruling is really tested here, since a vertical one passes by a.x
            // == b.x; the next line does the reverse.
            EXPECT_TRUE(std::min(a.x, b.x) <= cam.position.x - halfW || a.x == b.x);
            EXPECT_TRUE(std::min(a.y, b.y) <= cam.position.y - halfH || a.y == b.y);
            ++count;
        }
        EXPECT_GT(count, 0);
        const float step = root->Find("Background")->GetComponent<LinesGenerate>()->cellStep;
        // The outermost ruling may lie up to one cell inside the view's edge, because a gap
        // narrower than a cell needs no further line.
        EXPECT_LE(minX, cam.position.x - halfW + step) << screen.x << "x" << screen.y;
        EXPECT_GE(maxX, cam.position.x + halfW - step) << screen.x << "x" << screen.y;
        EXPECT_LE(minY, cam.position.y - halfH + step) << screen.x << "x" << screen.y;
        EXPECT_GE(maxY, cam.position.y + halfH - step) << screen.x << "x" << screen.y;
    }
}
