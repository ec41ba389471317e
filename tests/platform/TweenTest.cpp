/*
 * Checks the easing curves as plain functions, then tweens and sequences driven by the world's
 * frame loop. Tweens are made through the world, advance by the time given to RunFrame, and write
 * to their node's scale or position. The tests step in sixtieths of a second and read the node
 * between runs, so the expected values follow from the frame count.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Node.h"
#include "platform/Tween.h"
#include "platform/World.h"

TEST(Easing, ValuesAtChosenTimes) {
    struct Case { Ease ease; float t; float expected; };
    // OutCubic at 0.5 is 1 - 0.5^3 = 0.875. InOutBounce at 0.25 is half of 1 minus the out-bounce
    // at 0.5: (1 - 0.765625) / 2 = 0.1171875.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},        {Ease::Linear, 1, 1},
        {Ease::OutCubic, 0.5f, 0.875f},      {Ease::OutCubic, 0, 0},
        {Ease::InOutSine, 0.5f, 0.5f},       {Ease::InOutSine, 0.25f, 0.1464466f},
        {Ease::InOutBounce, 0.5f, 0.5f},     {Ease::InOutBounce, 0.25f, 0.1171875f},
        {Ease::InOutBounce, 1, 1},           {Ease::InOutBounce, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-4f) << static_cast<int>(c.ease) << " at " << c.t;
}

TEST(Tween, ScaleAndMoveReachTheirTargetsAndCallBack) {
    World world;
    Node* n = world.SceneRoot()->AddChild("n");
    bool done = false;
    world.Tweens().Scale(n, 2.0f, 0.5f)->SetEase(Ease::Linear).OnComplete([&] { done = true; });
    world.Tweens().LocalMove(n, {3, 0, 0}, 1.0f)->SetEase(Ease::Linear);
    // A quarter of a second: half of the scale's 0.5 s, so 1 to 2 stands at 1.5, and a quarter of
    // the move's 1 s, so 3 * 0.25 = 0.75.
    for (int i = 0; i < 15; ++i) world.RunFrame(1.0f / 60, {}, nullptr);
    EXPECT_NEAR(n->LocalScale().x, 1.5f, 1e-3f);
    EXPECT_NEAR(n->LocalPosition().x, 0.75f, 1e-3f);
    EXPECT_FALSE(done);
    for (int i = 0; i < 15; ++i) world.RunFrame(1.0f / 60, {}, nullptr);
    EXPECT_NEAR(n->LocalScale().x, 2.0f, 1e-4f);
    EXPECT_TRUE(done);
}

TEST(Tween, HoldsStillWhileInactiveDiesWithItsNodeAndStopsOnKill) {
    World world;
    Node* n = world.SceneRoot()->AddChild("n");
    auto t = world.Tweens().LocalMove(n, {1, 0, 0}, 1.0f);
    t->SetEase(Ease::Linear);
    for (int i = 0; i < 30; ++i) world.RunFrame(1.0f / 60, {}, nullptr);
    float x = n->LocalPosition().x;
    // The tween is about halfway, so it has distance left to cover and a standstill means
    // something.
    n->SetActive(false);
    for (int i = 0; i < 30; ++i) world.RunFrame(1.0f / 60, {}, nullptr);
    EXPECT_FLOAT_EQ(n->LocalPosition().x, x);
    n->SetActive(true);
    // Killed before a frame runs with the node active again; otherwise the move would go on from
    // where it paused.
    t->Kill();
    for (int i = 0; i < 30; ++i) world.RunFrame(1.0f / 60, {}, nullptr);
    EXPECT_FLOAT_EQ(n->LocalPosition().x, x);

    auto t2 = world.Tweens().Scale(n, 3.0f, 1.0f);
    Node::Destroy(n);
    world.RunFrame(1.0f / 60, {}, nullptr);
    world.RunFrame(1.0f / 60, {}, nullptr);
    EXPECT_FALSE(t2->Alive());
    // Neither the killed move nor the scale whose node was destroyed is still held.
    EXPECT_EQ(world.Tweens().Count(), 0u);
}

TEST(Tween, EndlessSequenceLoops) {
    World world;
    Node* n = world.SceneRoot()->AddChild("n");
    int rounds = 0;
    auto seq = world.Tweens().NewSequence(n);
    seq->Append(std::make_shared<Tween>(Tween::Kind::Scale, n, Vector3{2, 2, 2}, 0.25f))
        .Append(std::make_shared<Tween>(Tween::Kind::Scale, n, Vector3{1, 1, 1}, 0.25f))
        .AppendCallback([&] { ++rounds; })
        .SetLoops(-1);
    // Three seconds hold six rounds of 0.5 s; rounding in the summed frame times may leave the
    // sixth just short, so five is accepted too.
    for (int i = 0; i < 60 * 3; ++i) world.RunFrame(1.0f / 60, {}, nullptr);
    EXPECT_GE(rounds, 5);
    EXPECT_LE(rounds, 6);
    EXPECT_TRUE(seq->Alive());
    seq->Kill();
    int r = rounds;
    for (int i = 0; i < 60; ++i) world.RunFrame(1.0f / 60, {}, nullptr);
    EXPECT_EQ(rounds, r);
}
