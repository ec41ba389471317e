/*
 * Builds a bare scene from a canvas and a GameAction, then follows the action through waking,
 * completion of the picture and the late arrival of the log overlay, which it must pick up and
 * initialise within a frame.
 */
#include <gtest/gtest.h>

#include "drawing/FieldEventManager.h"
#include "layouts/LogOverlayLayout.h"
#include "platform/Canvas.h"
#include "scene/GameAction.h"
#include "scene/Logger.h"
#include "SceneTestKit.h"

namespace {
struct GameActionTest : scene_test::SceneFixture {};
}  // namespace

// The overlay may come late (or never); the scene's start and its completion handling must not
// wait for it.
TEST_F(GameActionTest, TheWaitForTheLogOverlayHoldsNothingElseUp) {
    Node* root = world.SceneRoot();
    // The root stays inactive while it is put together, so GameAction wakes only once its canvas
    // and the level are set.
    root->SetActive(false);
    Node* canvas = root->AddChild("Canvas");
    canvas->AddComponent<Canvas>();
    auto* action = root->AddChild("GameAction")->AddComponent<GameAction>();
    action->canvas = canvas;
    state->level = Level::Hard;
    root->SetActive(true);
    EXPECT_EQ(state->collectionLevel, Level::Hard) << "the start ran while the scene woke";
    Frames(3);
    EXPECT_FALSE(action->logger);

    // Raises the completion event directly, with no line drawn; the canvas losing its input shows
    // that the action was already listening.
    FieldEventManager::SendOnAllFiguresPassed();
    EXPECT_FALSE(canvas->GetComponent<Canvas>()->inputEnabled) << "completion is handled meanwhile";

    Logger* logger = log_overlay::EnsureLogOverlay(world);
    EXPECT_FALSE(logger->Initialized());
    Frames(1);
    EXPECT_EQ(action->logger.Get(), logger);
    EXPECT_TRUE(logger->Initialized());
    EXPECT_EQ(log_overlay::EnsureLogOverlay(world), logger) << "one overlay per run";
}
