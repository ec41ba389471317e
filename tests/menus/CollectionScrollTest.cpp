// Scrolling the collection: every step reads the level files again (a file changed or broken
// on disk between two steps shows so at the next), and the cards stay where a finger finds them.
#include <gtest/gtest.h>

#include <filesystem>

#include "drawing/Palette.h"
#include "menus/MenuScene.h"
#include "menus/ScrollArea.h"
#include "model/SceneIndex.h"
#include "platform/LineRenderer.h"
#include "platform/Resources.h"
#include "worksheets/PictureKeeper.h"

using namespace menus_test;
namespace fs = std::filesystem;

namespace {
// The game's resources, with the Hard level files copied where the test may change them.
struct CollectionScrollTest : MenuScene {
    TempFolder resources;

    // Builds a second resource folder: links to the shipped entries, but PointSourceJsons as a
    // real directory holding a real copy of Hard. If Hard were a link too, the writes in the tests
    // would change the shipped levels.
    void SetUp() override {
        MenuScene::SetUp();
        const fs::path shipped = Resources::LocatedRoot();
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "PointSourceJsons")
                fs::create_directory_symlink(entry.path(), fs::path(resources.Path()) / entry.path().filename());
        const fs::path levels = fs::path(resources.Path()) / "PointSourceJsons";
        fs::create_directories(levels);
        fs::create_directory_symlink(shipped / "PointSourceJsons/Easy", levels / "Easy");
        fs::create_directory_symlink(shipped / "PointSourceJsons/Medium", levels / "Medium");
        fs::copy(shipped / "PointSourceJsons/Hard", levels / "Hard");
        ASSERT_TRUE(Resources::SetRoot(resources.Path()));
    }
    // The scene goes first, while the test's folder is still the resource root.
    void TearDown() override {
        MenuScene::TearDown();
        Resources::Locate("");
    }

    // Takes level numbers for Hard, which is index 2 of collectionsModif. The save must be on disk
    // before the launch, and collectionLevel must be set before the collection loads so that it
    // opens on Hard.
    void Open(std::vector<int> hard) {
        auto save = FreshSave(0);
        save["collectionsModif"][2]["collections"] = hard;
        WriteSave(save);
        LaunchPastOnboarding();
        state->collectionLevel = Level::Hard;
        Tap("MenuButton");
        Seconds(0.2f);
        TapAndLoad("CollectionButton");
        ASSERT_EQ(world.ActiveSceneIndex(), SceneIndex::Collection);
        Frames(1);
    }
    // A destroyed node can still be among the children until its frame ends, so pending ones are
    // left out; Lines does the same.
    std::vector<Node*> Cards() const {
        std::vector<Node*> out;
        for (Node* n : world.SceneRoot()->Find("Content")->Children())
            if (!n->DestroyPending()) out.push_back(n);
        return out;
    }
    static std::vector<const LineRenderer*> Lines(Node* card) {
        std::vector<const LineRenderer*> out;
        for (Node* child : card->Children())
            if (auto* line = child->GetComponent<LineRenderer>(); line && !child->DestroyPending()) out.push_back(line);
        return out;
    }
    // A negative amount moves towards the end of the list, raising Offset(), and a positive one
    // moves back.
    void WheelOverPictures(float amount) { Wheel(world.ScreenPointOf(world.SceneRoot()->Find("Pictures")), amount); }
};
}  // namespace

TEST_F(CollectionScrollTest, EachStepReadsTheFilesAgainSoAChangeOnDiskShowsAtTheNextStep) {
    Open({1, 2, 3, 4, 5, 6, 7, 8});
    // These pointers are kept through the scrolls below, so the test also relies on a step
    // redrawing inside the same card nodes. Card i holds level i + 1.
    auto cards = Cards();
    ASSERT_EQ(cards.size(), 8u);
    ASSERT_GT(Lines(cards[1]).size(), 1u);
    const std::string untouched = cards[0]->Find("PictureName")->GetComponent<TextLabel>()->Text();
    const size_t firstLines = Lines(cards[0]).size();

    // Level 2 becomes one violet line from (-5; -5) to (5; 5).
    resources.Write("PointSourceJsons/Hard/gc_level2.json",
                    R"({"title": "Stick", "tasks": [{"color": "violet", "points": [{"name": "A", "x": -5, "y": -5},
                                                                                    {"name": "B", "x": 5, "y": 5}]}]})");
    WheelOverPictures(-1);
    auto lines = Lines(cards[1]);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(cards[1]->Find("PictureName")->GetComponent<TextLabel>()->Text(), "Stick");
    EXPECT_EQ(lines[0]->material().color, (Color{kDrawingPalette[6].r, kDrawingPalette[6].g, kDrawingPalette[6].b, 255}));
    // The Hard range is centred on the card, 60 % of its width across.
    const Vector3 centre = cards[1]->Position();
    // Ten grid units from -5 to 5 fill 60 % of the width, so an end lies 30 % from the centre: 120
    // units on a card 400 wide. The height uses the width as well because the scale is the same
    // both ways.
    const float half = cards[1]->WorldRect().w * 0.3f;
    EXPECT_NEAR(lines[0]->GetPosition(0).x, centre.x - half, 0.05f);
    EXPECT_NEAR(lines[0]->GetPosition(1).y, centre.y + half, 0.05f);
    EXPECT_EQ(Lines(cards[0]).size(), firstLines);

    // Broken at the next step: that card is left empty and the others keep their pictures.
    resources.Write("PointSourceJsons/Hard/gc_level2.json", R"({"tasks": [{"color": "red", "points": [)");
    // Cleared so that the count below covers the next step alone.
    Log::ClearRecent();
    WheelOverPictures(1);
    EXPECT_TRUE(Lines(cards[1]).empty());
    int reported = 0;
    for (const auto& e : Log::Recent())
        reported += e.text.rfind("level 2 of Hard could not be loaded: PointSourceJsons/Hard/gc_level2: not valid JSON", 0) == 0;
    // rfind with position 0 tests for a prefix, so whatever the message says after "not valid
    // JSON" doesn't matter.
    EXPECT_EQ(reported, 1) << "once per step, naming the file";
    EXPECT_EQ(Lines(cards[0]).size(), firstLines);
    EXPECT_EQ(cards[0]->Find("PictureName")->GetComponent<TextLabel>()->Text(), untouched);
    EXPECT_GT(Lines(cards[2]).size(), 1u);

    // Mended again, it is back at the step after.
    fs::copy_file(Resources::LocatedRoot() + "/PointSourceJsons/Hard/gc_level2.json",
                  resources.File("PointSourceJsons/Hard/gc_level2.json"), fs::copy_options::overwrite_existing);
    WheelOverPictures(-1);
    EXPECT_GT(Lines(cards[1]).size(), 1u);
}

TEST_F(CollectionScrollTest, AfterScrollingATapOnACardOpensThatPicturesMenu) {
    Open({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    auto* scroll = world.SceneRoot()->Find("Pictures")->GetComponent<ScrollArea>();
    // Twelve cards have to overflow the window; otherwise the wheel and the drag would have
    // nothing to move.
    ASSERT_GT(scroll->MaxOffset(), 0);
    for (int i = 0; i < 3; ++i) WheelOverPictures(-1);
    ASSERT_GT(scroll->Offset(), 0);
    // A mouse-like drag: one move well past the threshold, then the release.
    const Vector2 middle = world.ScreenPointOf(world.SceneRoot()->Find("Pictures"));
    const float before = scroll->Offset();
    Pointer(InputEvent::Type::Down, middle);
    Pointer(InputEvent::Type::Move, middle + Vector2{0, 150});
    Pointer(InputEvent::Type::Up, middle + Vector2{0, 150});
    Seconds(1);
    EXPECT_NE(scroll->Offset(), before);

    // A card that came into sight, tapped at its centre.
    const RectF window = world.ScreenRectOf(world.SceneRoot()->Find("Pictures"));
    const auto cards = Cards();
    // The first four cards are passed over. The centre has to be in the window, not just an edge,
    // because the tap lands on the centre; -1 stays if no card qualifies.
    int shown = -1;
    for (size_t i = 4; i < cards.size() && shown < 0; ++i)
        if (window.Contains(world.ScreenRectOf(cards[i]).Center())) shown = static_cast<int>(i);
    ASSERT_GE(shown, 0) << "no later card in sight";
    const Vector2 at = world.ScreenRectOf(cards[static_cast<size_t>(shown)]).Center();
    Pointer(InputEvent::Type::Down, at);
    Pointer(InputEvent::Type::Up, at);
    Frames(1);
    ASSERT_TRUE(Shown("PictureMenu"));
    Node* title = Active("PictureMenu")->Find("Title");
    ASSERT_TRUE(title);
    // Cards count from 0 and levels from 1, and Open listed levels 1 to 12 in order, so card 4
    // must show the name of level 5.
    const std::string name = PictureKeeper::Name(Level::Hard, shown + 1);
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(title->GetComponent<TextLabel>()->Text(), name);
}
