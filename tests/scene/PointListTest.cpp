/*
 * Builds a point list from bare nodes and checks its labels, marks, stacking and dragging through
 * node state and screen rectangles. Build wires the loader and the panel, fills the list from the
 * current composition and runs the frame in which it is positioned, so layout can be checked right
 * afterwards. Drags are sent as down, move and up events in separate frames; a list shorter than
 * its frame stays put, a longer one follows the finger between its two edges.
 */
#include <gtest/gtest.h>

#include "drawing/FieldEventManager.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/TextLabel.h"
#include "scene/PointListLoad.h"
#include "scene/PointsList.h"
#include "SceneTestKit.h"

namespace {
using scene_test::Picture;

// A point list on a screen canvas scaled like a 1080x1920 phone (1.406 pixels per unit).
struct PointListTest : scene_test::SceneFixture {
    PointListLoad* loader = nullptr;
    PointsList* panel = nullptr;
    Node* list = nullptr;
    Node* frame = nullptr;

    // Call once per test, before the helpers below, which need the loader and its items. A later
    // picture is loaded through Clear and Load instead.
    void Build(const Composition& picture, float frameHeight = 600) {
        world.SetScreenSize({1080, 1920});
        state->currentComposition = picture;
        Node* root = world.SceneRoot();
        // The root stays off while components are added and wired, so nothing below it is active
        // before its references and sprites are set.
        root->SetActive(false);
        Node* canvas = root->AddChild("Canvas");
        canvas->AddComponent<Canvas>()->Fit({1080, 1920});
        Node* tmpl = canvas->AddChild("ItemTemplate");
        tmpl->SetSize({500, 80});
        // The child order is a contract: first label, swatch, second label, and inside the swatch
        // drawn before pending. Marks and Label read by these positions. Drawn off and pending on
        // is the look a new item starts with.
        tmpl->AddChild("First")->AddChild("Label")->AddComponent<TextLabel>();
        Node* swatch = tmpl->AddChild("Swatch");
        swatch->AddComponent<Image>();
        swatch->AddChild("Drawn")->SetActive(false);
        swatch->AddChild("Pending");
        tmpl->AddChild("Second")->AddChild("Label")->AddComponent<TextLabel>();
        tmpl->SetActive(false);

        frame = canvas->AddChild("Frame");
        frame->SetSize({520, frameHeight});
        frame->SetLocalPosition({0, 100, 0});
        list = frame->AddChild("List");
        // The height is provisional; filling the list replaces it with the height of its content.
        list->SetSize({520, 10});
        panel = frame->AddComponent<PointsList>();
        panel->pointsList = list;

        loader = root->AddChild("PointListLoad")->AddComponent<PointListLoad>();
        loader->pointList = list;
        loader->pointListItem = tmpl;
        // Numbered names let a test tell from the sprite which colour index was used.
        for (int i = 0; i < kColorCount; ++i) loader->sprites[static_cast<size_t>(i)] = "sprites/point_" + std::to_string(i);
        root->SetActive(true);
        loader->Clear();
        loader->Load();  // the level start fills it while the scene is created
        Frame();         // positioning at the end of the first frame
    }
    // The checked access throws on a bad index instead of reading past the end.
    Node* Item(int i) const { return loader->items.at(static_cast<size_t>(i)).Get(); }
    std::string Marks(int i) const {
        Node* s = Item(i)->Child(1);
        return std::string(s->Child(0)->ActiveSelf() ? "drawn" : "") + (s->Child(1)->ActiveSelf() ? "pending" : "");
    }
    // The holder is 0 or 2 for the two points; 1 is the swatch, which carries no label.
    std::string Label(int i, size_t holder) const { return Item(i)->Child(holder)->Child(0)->GetComponent<TextLabel>()->Text(); }
    // Screen y grows upwards, so the rectangle's y is its bottom edge and y plus height its top.
    float ScreenTop(Node* n) const { auto r = world.ScreenRectOf(n); return r.y + r.h; }
    float ScreenBottom(Node* n) const { return world.ScreenRectOf(n).y; }
};
}  // namespace

TEST_F(PointListTest, MarkersTellDrawnCurrentAndComingLinesApart) {
    Composition picture = Picture(5);
    picture[1].colorIndex = ColorIndex::Red;
    Build(picture);
    ASSERT_EQ(loader->items.size(), 5u);
    EXPECT_EQ(Item(1)->Child(1)->GetComponent<Image>()->Sprite(), "sprites/point_0") << "the swatch of the line's colour";
    EXPECT_EQ(Item(0)->Child(1)->GetComponent<Image>()->Sprite(), "sprites/point_5");
    EXPECT_EQ(Marks(0), "") << "the first line is the one being drawn";
    EXPECT_EQ(Marks(3), "pending") << "the template's look until the first update";

    // The index moves twice before a single event, so the update must derive the marks from the
    // index and not tick one item per event.
    state->LinePassedIndexIncrement();
    state->LinePassedIndexIncrement();
    FieldEventManager::SendOnLinePassed();
    EXPECT_EQ(Marks(0), "drawn");
    EXPECT_EQ(Marks(1), "drawn");
    EXPECT_EQ(Marks(2), "");
    EXPECT_EQ(Marks(3), "pending");
    EXPECT_EQ(Marks(4), "pending");
}

TEST_F(PointListTest, LabelsShowWholeNumbersWithTheirSigns) {
    // The negative zero is there on purpose: it must read as 0, without a sign.
    Composition picture{Figure{ColorIndex::Green, {Line{{-5, 0}, {0, -5}, "D", "E"}, Line{{3, 4}, {-0.0f, 10}, "A", "B"}}}};
    Build(picture);
    EXPECT_EQ(Label(0, 0), "D(−5; 0)");
    EXPECT_EQ(Label(0, 2), "E(0; −5)");
    EXPECT_EQ(Label(1, 0), "A(3; 4)");
    EXPECT_EQ(Label(1, 2), "B(0; 10)");
}

TEST_F(PointListTest, ItemsStackFromTheTopInDrawingOrder) {
    Build(Picture(3));
    EXPECT_GT(world.ScreenPointOf(Item(0)).y, world.ScreenPointOf(Item(1)).y);
    EXPECT_GT(world.ScreenPointOf(Item(1)).y, world.ScreenPointOf(Item(2)).y);
    // Padding, three items, two gaps and padding again: 280 units.
    EXPECT_FLOAT_EQ(list->Height(), 12 + 3 * 80 + 2 * 8 + 12);
}

TEST_F(PointListTest, AShortListSitsAtTheTopOfItsFrameAndDoesNotDrag) {
    Build(Picture(3));
    // 280 units fit into the 600 of the frame, so there is nothing to scroll.
    EXPECT_FALSE(panel->pointListDraggable);
    EXPECT_NEAR(ScreenTop(list), ScreenTop(frame), 0.01f);
    const float before = ScreenTop(list);
    Vector2 p = world.ScreenPointOf(frame);
    Frame({{InputEvent::Type::Down, p}});
    Frame({{InputEvent::Type::Move, p + Vector2{0, 200}}});
    Frame({{InputEvent::Type::Up, p + Vector2{0, 200}}});
    EXPECT_FLOAT_EQ(ScreenTop(list), before);
}

TEST_F(PointListTest, ALongListFollowsTheFingerWithinItsLimits) {
    Build(Picture(20));
    // Twenty items need 12 + 1600 + 152 + 12 = 1776 units against 600, which leaves 1176 units of
    // travel, about 1650 pixels at this scale. The 100 pixel move below is well inside that and
    // the 5000 pixel moves go far beyond it.
    ASSERT_TRUE(panel->pointListDraggable);
    EXPECT_NEAR(ScreenTop(list), ScreenTop(frame), 0.01f);
    Vector2 p = world.ScreenPointOf(frame);
    Frame({{InputEvent::Type::Down, p}});
    Frame({{InputEvent::Type::Move, p + Vector2{0, 100}}});
    EXPECT_NEAR(ScreenTop(list), ScreenTop(frame) + 100, 0.01f) << "the list moves with the finger";
    Frame({{InputEvent::Type::Move, p + Vector2{0, 5000}}});
    EXPECT_NEAR(ScreenBottom(list), ScreenBottom(frame), 0.01f) << "no further than its bottom edge";
    // Still the same drag: from the lower limit straight back past the upper one, so both ends are
    // clamped without a new touch.
    Frame({{InputEvent::Type::Move, p - Vector2{0, 5000}}});
    EXPECT_NEAR(ScreenTop(list), ScreenTop(frame), 0.01f) << "no further than its top edge";
    Frame({{InputEvent::Type::Up, p}});
}

TEST_F(PointListTest, ARefillForTheNextPictureStartsAgainFromTheTop) {
    Build(Picture(20));
    Vector2 p = world.ScreenPointOf(frame);
    Frame({{InputEvent::Type::Down, p}});
    // Scrolls away from the top first, so that the refill has an offset to reset.
    Frame({{InputEvent::Type::Move, p + Vector2{0, 300}}});
    Frame({{InputEvent::Type::Up, p + Vector2{0, 300}}});
    state->currentComposition = Picture(30);
    // Clear comes before Load, so the old items do not stay in the list next to the new ones.
    loader->Clear();
    loader->Load();
    Frames(2);
    EXPECT_EQ(list->ChildCount(), 30u) << "the old items are gone";
    EXPECT_NEAR(ScreenTop(list), ScreenTop(frame), 0.01f);
    Frame({{InputEvent::Type::Down, p}});
    // Thirty items are 2656 units high, so the travel grows to 2056 units; limits kept from the
    // twenty items would stop the list too early.
    Frame({{InputEvent::Type::Move, p + Vector2{0, 100000}}});
    EXPECT_NEAR(ScreenBottom(list), ScreenBottom(frame), 0.01f) << "the limits fit the new list";
}
