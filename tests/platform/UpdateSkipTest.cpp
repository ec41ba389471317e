// The frame loop leaves out started components whose class keeps the empty Update; every
// class that has an Update, however it is declared, still gets it each frame.
#include <gtest/gtest.h>

#include "platform/Node.h"
#include "platform/World.h"

namespace {
struct Quiet : ComponentT<Quiet> {
    int starts = 0;
    void Start() override { ++starts; }
};
struct Public : ComponentT<Public> {
    int updates = 0;
    void Update() override { ++updates; }
};
class Private : public ComponentT<Private> {
public:
    int updates = 0;

private:
    void Update() override { ++updates; }
};
struct Inherited : ComponentT<Inherited, Public> {};
}  // namespace

TEST(UpdateSkipTest, OnlyClassesWithoutUpdateAreLeftOut) {
    World world;
    Node* n = world.SceneRoot()->AddChild("n");
    auto* quiet = n->AddComponent<Quiet>();
    auto* pub = n->AddComponent<Public>();
    auto* priv = n->AddComponent<Private>();
    auto* inherited = n->AddComponent<Inherited>();
    EXPECT_FALSE(quiet->HasUpdate());
    EXPECT_TRUE(pub->HasUpdate() && priv->HasUpdate() && inherited->HasUpdate());
    for (int i = 0; i < 3; ++i) world.RunFrame(1.0f / 60, {}, nullptr);
    EXPECT_EQ(quiet->starts, 1) << "Start still runs once";
    EXPECT_EQ(pub->updates, 3);
    EXPECT_EQ(priv->updates, 3);
    EXPECT_EQ(inherited->updates, 3);
}
