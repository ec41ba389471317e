#include <cmath>

#include "drawing/DrawingPoints.h"
#include "drawing/FieldScene.h"
#include "platform/RenderBackend.h"

namespace {
// Keeps every polyline the frame draws.
struct RecordingBackend : NullRenderBackend {
    struct Polyline { std::vector<Vector2> px; float width; Color color; float dash; };
    std::vector<Polyline> lines;
    using NullRenderBackend::NullRenderBackend;
    void DrawPolyline(const std::vector<Vector2>& px, float width, Color c, float dash, bool) override {
        lines.push_back({px, width, c, dash});
    }
};

bool Near(Vector2 a, Vector2 b) { return std::fabs(a.x - b.x) < 0.5f && std::fabs(a.y - b.y) < 0.5f; }

struct WholeLevelTest : FieldScene, ::testing::WithParamInterface<std::pair<Level, int>> {};
}  // namespace

TEST_P(WholeLevelTest, ALevelDrawnByTouchIsCountedAndOnTheField) {
    const auto [level, number] = GetParam();
    OpenLevel(level, number);
    int announced = 0;
    FieldEventManager::OnAllFiguresPassed.Subscribe(drawing, [&] { ++announced; }, 98);
    const Composition picture = state->currentComposition;
    ASSERT_GT(picture.size(), 1u);
    int lines = 0;
    for (const Figure& figure : picture) {
        if (state->colorIndex != figure.colorIndex) PickColour(figure.colorIndex);
        for (const Line& line : figure.lines) {
            DrawLine(line);
            ++lines;
        }
        ASSERT_EQ(Progress::Instance()->ProgressCount(), lines);
    }
    EXPECT_EQ(Progress::Instance()->ProgressCount(), Progress::Instance()->MaxProgressCount());
    // Every line was reported once; the progress bar has set the line index back for the next
    // picture.
    EXPECT_EQ(linePassed, lines);
    EXPECT_EQ(state->linePassedIndex(), 0);
    ASSERT_EQ(drawing->lineRenderersWithDiscrete.size(), static_cast<size_t>(lines));
    EXPECT_EQ(announced, 1);  // the finished picture is announced once, after its last line

    // A quarter of a second later the markers leave the field; the lines stay.
    EXPECT_GT(drawing->clonedPointsContainer->ChildCount(), 0u);
    Seconds(0.3f);
    EXPECT_EQ(drawing->clonedPointsContainer->ChildCount(), 0u);
    EXPECT_EQ(drawing->currentPositions[0], (Vector3{999, 999, 999}));
    EXPECT_GT(drawing->drawingPoints->pointPrefab->Position().x, 100.0f);

    // Every line is rendered in its figure's colour between its two points.
    RecordingBackend backend(world->ScreenSize());
    Node::MarkDirty();
    world->RunFrame(1.0f / 60, {}, &backend);
    const float width = 0.1f * world->MainCamera().PixelsPerUnit();
    int figureIndex = 0;
    for (const Figure& figure : picture) {
        const PaletteColor pc = kDrawingPalette[static_cast<int>(figure.colorIndex)];
        for (const Line& line : figure.lines) {
            const Vector2 a = Px(line.pointA.x, line.pointA.y), b = Px(line.pointB.x, line.pointB.y);
            int found = 0;
            for (const auto& l : backend.lines)
                found += l.px.size() == 2 && std::fabs(l.width - width) < 0.5f && l.dash == 0 &&
                         l.color == Color{pc.r, pc.g, pc.b, 255} &&
                         ((Near(l.px[0], a) && Near(l.px[1], b)) || (Near(l.px[0], b) && Near(l.px[1], a)));
            EXPECT_GE(found, 1) << "figure " << figureIndex;
        }
        ++figureIndex;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, WholeLevelTest,
                         ::testing::Values(std::pair{Level::Easy, 4}, std::pair{Level::Medium, 12}, std::pair{Level::Hard, 5}));
