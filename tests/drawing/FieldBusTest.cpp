/*
 * Checks what connects the field to its surroundings: touch events on the FieldEventManager bus,
 * line colliders, the Context state cycle and the script hook for grid points. The bus and the
 * hook are static and can outlast a scene, so two tests reload or destroy the world and check that
 * nothing of the old field stays registered. The collider and state tests need no game scene and
 * build their own objects.
 */
#include "drawing/Context.h"
#include "drawing/FieldScene.h"
#include "drawing/LineCollider.h"
#include "drawing/StateDrawingBetweenPointsDetect.h"
#include "drawing/StateDrawingLine.h"
#include "drawing/StateFirstPointDetect.h"
#include "drawing/StateReset.h"
#include "drawing/StateSecondPointDetect.h"
#include "drawing/TouchPad.h"
#include "model/SceneIndex.h"
#include "platform/Canvas.h"
#include "platform/ScriptHooks.h"

namespace {
const Composition kOneLine{F(ColorIndex::Red, {L(1, 1, 4, 1)})};
struct FieldBusTest : FieldScene {};
}  // namespace

TEST_F(FieldBusTest, ADragThatLeavesTheFieldKeepsReportingFromOutside) {
    Open(Level::Easy, kOneLine);
    std::vector<Vector2> drags, ups;
    FieldEventManager::OnTouchPadDrag.Subscribe(drawing, [&](Vector2 p) { drags.push_back(p); }, 50);
    FieldEventManager::OnTouchPadUp.Subscribe(drawing, [&](Vector2 p) { ups.push_back(p); }, 51);
    Down(2, 2);
    // The press began on the pad, so the pad still gets this move and passes the raw pixel on,
    // neither clamped nor dropped.
    Send(InputEvent::Type::Move, {5, 1900});  // over the caption block, far off the field
    Send(InputEvent::Type::Up, {5, 1900});
    ASSERT_EQ(drags.size(), 1u);
    EXPECT_EQ(drags[0], (Vector2{5, 1900}));
    EXPECT_EQ(Active("TouchPad")->GetComponent<TouchPad>()->GetPosition(), (Vector2{5, 1900}));
    EXPECT_EQ(ups.size(), 1u);
}

TEST_F(FieldBusTest, AfterTheSceneIsOpenedAgainOnlyTheNewEngineHearsTheField) {
    Open(Level::Easy, kOneLine);
    // The handle turns false once its engine is destroyed, whereas the raw drawing and field
    // pointers would dangle. That is why both are fetched again after the reload.
    Handle<Drawing> first(drawing);
    int before = FieldEventManager::OnTouchPadDown.Count();
    world->LoadSceneNow(SceneIndex::GameField);  // a second visit: the level starts again
    drawing = DrawingEngine();
    field = Field();
    ASSERT_FALSE(first);  // the first visit's engine is gone
    ASSERT_NE(drawing, nullptr);
    Frames(2);
    // An equal count means the new engine's handlers replaced the old ones; leftovers would raise
    // it with every visit.
    EXPECT_EQ(FieldEventManager::OnTouchPadDown.Count(), before);  // the old handlers are gone
    TapGrid(1, 1);
    EXPECT_EQ(StateNow(), DrawingSystemState::SecondPointDetect);
    // A second engine still listening would take the same tap and could log the state change
    // twice.
    EXPECT_EQ(Log::Count("============== STATE: SecondPointDetect =============="), 1);
}

TEST(LineColliderTest, CollidersAreInCanvasUnits) {
    World world;
    world.SetScreenSize({1536, 2048});  // canvas scale factor 2
    Node* canvasNode = world.SceneRoot()->AddChild("Canvas");
    auto* canvas = canvasNode->AddComponent<Canvas>();
    canvas->Fit(world.ScreenSize());
    Node* tmpl = world.SceneRoot()->AddChild("Template");
    tmpl->AddComponent<EdgeCollider2D>();
    tmpl->SetActive(false);
    Node* parent = world.SceneRoot()->AddChild("Colliders");
    auto* colliders = world.SceneRoot()->AddChild("LineCollider")->AddComponent<LineCollider>();
    colliders->collidersParent = parent;
    colliders->colliderTemplate = tmpl;
    colliders->canvas = canvas;
    colliders->mainCamera = &world.MainCamera();
    // Start adds the drag's collider as child 0, so this frame must run before Create, whose
    // collider is then child 1.
    world.RunFrame(1.0f / 60, {}, nullptr);  // Start: the collider that follows the drag
    ASSERT_EQ(parent->ChildCount(), 1u);

    auto* line = world.SceneRoot()->AddChild("Line")->AddComponent<LineRenderer>();
    const Camera& cam = world.MainCamera();
    line->SetPositions({cam.ScreenToWorldPoint({100, 200, 0}), cam.ScreenToWorldPoint({300, 200, 0})});
    // Create returns the LineCollider's own node, not the node it has just added.
    EXPECT_EQ(colliders->Create(*line), colliders->GetNode());
    ASSERT_EQ(parent->ChildCount(), 2u);
    const auto& points = parent->Child(1)->GetComponent<EdgeCollider2D>()->points;
    ASSERT_EQ(points.size(), 2u);
    // Canvas units are screen pixels divided by the scale factor: (100, 200) / 2 = (50, 100), and
    // x 300 / 2 = 150 for the other end.
    EXPECT_NEAR(points[0].x, 50, 1e-3);
    EXPECT_NEAR(points[0].y, 100, 1e-3);
    EXPECT_NEAR(points[1].x, 150, 1e-3);
    EXPECT_NEAR(points[1].y, 100, 1e-3);
    colliders->UpdateColliderPoints(*line);
    // The update rewrites child 0 in place and gives the same points as Create for the same line.
    EXPECT_EQ(parent->Child(0)->GetComponent<EdgeCollider2D>()->points, points);
}

TEST(OldStateCycleTest, EachStateHandsOverToTheNextAndResetStartsAgain) {
    Context context(std::make_unique<StateFirstPointDetect>());
    // The null argument only carries the type to test for and is never dereferenced.
    auto is = [&](auto* tag) { return dynamic_cast<decltype(tag)>(context.Current()) != nullptr; };
    EXPECT_TRUE(is(static_cast<const StateFirstPointDetect*>(nullptr)));
    context.Request();
    EXPECT_TRUE(is(static_cast<const StateSecondPointDetect*>(nullptr)));
    context.Request();
    EXPECT_TRUE(is(static_cast<const StateDrawingBetweenPointsDetect*>(nullptr)));
    context.Request();
    EXPECT_TRUE(is(static_cast<const StateDrawingLine*>(nullptr)));
    context.Request();
    EXPECT_TRUE(is(static_cast<const StateReset*>(nullptr)));
    context.Request();
    EXPECT_TRUE(is(static_cast<const StateFirstPointDetect*>(nullptr)));
}

TEST_F(FieldBusTest, ScriptsFindGridPointsWhileTheFieldIsOpen) {
    Open(Level::Hard, kOneLine);
    ASSERT_TRUE(ScriptHooks::gridToScreen);
    // Hard has negative coordinates, so (-5, 5) is a real node on its border.
    auto px = ScriptHooks::gridToScreen({-5, 5});
    ASSERT_TRUE(px.has_value());
    EXPECT_EQ(*px, Px(-5, 5));
    EXPECT_FALSE(ScriptHooks::gridToScreen({40, 0}).has_value());  // off the screen
    // Destroying the world must also empty the static hook, or a script could still call into a
    // field that is gone.
    world.reset();
    EXPECT_FALSE(ScriptHooks::gridToScreen);
}
