/*
 * Checks how collected pictures are drawn and how the collection screen treats them. One fixture
 * drives CollectionAction directly on a bare block, with level files written for the test. The
 * other writes a save, launches the game and reaches the collection through the menu, so the save
 * must be complete before the launch. In both, a picture is a set of child nodes with a
 * LineRenderer in world space, which is why moved cards need a redraw. The tests and the screen
 * share one state object, so setting collectionLevel by hand steers which difficulty comes up.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "content/CompositionsLoader.h"
#include "drawing/Palette.h"
#include "editor/PictureDraft.h"
#include "menus/CollectionAction.h"
#include "menus/MenuScene.h"
#include "menus/ScrollArea.h"
#include "model/SceneIndex.h"
#include "platform/Input.h"
#include "platform/LineRenderer.h"
#include "platform/Resources.h"

using namespace menus_test;
namespace fs = std::filesystem;

namespace {

// One picture block on its own, with level files written for the test: each difficulty's
// level 1 is the diagonal of its whole range.
struct CollectionDrawingTest : ::testing::Test {
    World world;
    TempFolder resources;
    // A process-wide object, so SetUp and TearDown both put a fresh value in it; otherwise a
    // difficulty chosen here would carry over to the next test.
    StateManager* state = StateManager::GetInstance();
    CollectionAction* collection = nullptr;
    Node* block = nullptr;
    static constexpr float kWidth = 400;
    // Away from the origin, so lines placed without the block's position would miss the expected
    // points.
    const Vector3 kAt{100, 50, 0};

    void SetUp() override {
        Log::SetQuiet(true);
        *state = StateManager{};
        // Uses one number for both x and y of an end: diagonal(-5, 5) gives a line from (-5; -5)
        // to (5; 5).
        auto diagonal = [](int from, int to) {
            return R"({"tasks": [{"color": "blue", "points": [{"name": "A", "x": )" + std::to_string(from) +
                   R"(, "y": )" + std::to_string(from) + R"(}, {"name": "B", "x": )" + std::to_string(to) +
                   R"(, "y": )" + std::to_string(to) + "}]}]}";
        };
        resources.Write("PointSourceJsons/Easy/gc_level1.json", diagonal(0, 5));
        resources.Write("PointSourceJsons/Medium/gc_level1.json", diagonal(0, 10));
        resources.Write("PointSourceJsons/Hard/gc_level1.json", diagonal(-5, 5));
        resources.Write("PointSourceJsons/Hard/gc_level2.json",
                        R"({"tasks": [{"color": "red", "points": [{"name": "A", "x": 0, "y": 0}, {"name": "B", "x": 1, "y": 0}]},
                                      {"color": "red", "points": [{"name": "B", "x": 1, "y": 0}, {"name": "C", "x": 1, "y": 1}]},
                                      {"color": "green", "points": [{"name": "C", "x": 1, "y": 1}, {"name": "A", "x": 0, "y": 0}]}]})");
        ASSERT_TRUE(Resources::SetRoot(resources.Path()));
        Node* controller = world.SceneRoot()->AddChild("Collection");
        collection = controller->AddComponent<CollectionAction>();
        // No scene is built here, so the loader is attached and connected by hand before a draw
        // asks for a level.
        collection->compositionsLoader = controller->AddComponent<CompositionsLoader>();
        block = world.SceneRoot()->AddChild("Block");
        block->SetSize({kWidth, kWidth});
        block->SetLocalPosition(kAt);
    }
    void TearDown() override {
        Resources::Locate("");
        *state = StateManager{};
        Log::SetQuiet(false);
    }
    std::vector<LineRenderer*> Lines() const {
        std::vector<LineRenderer*> out;
        for (Node* n : block->Children())
            if (!n->DestroyPending())
                if (auto* lr = n->GetComponent<LineRenderer>()) out.push_back(lr);
        return out;
    }
};

struct ScaleCase {
    Level level;
    float coef;      // world units per grid unit for a 400 wide block
    float halfSize;  // the centring shift
};

}  // namespace

TEST_F(CollectionDrawingTest, APictureSpansSixtyPercentOfItsBlockAndIsCentredOnIt) {
    // 60 % of 400 is 240 units. Easy has 5 grid units across, so 48 per unit and a shift of 48 * 5
    // * 0.5 = 120; Medium has 10, so 24 and again 120. Hard also has 10, but runs from -5 to 5 and
    // is centred on zero already, so its shift is 0.
    const ScaleCase cases[] = {
        {Level::Easy, 400 * 0.6f / 5, 400 * 0.6f / 5 * 5 * 0.5f},
        {Level::Medium, 400 * 0.6f / 10, 400 * 0.6f / 10 * 10 * 0.5f},
        {Level::Hard, 400 * 0.6f / 10, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(LevelName(c.level));
        // NewSize is given the block alone, so the difficulty it scales for has to be set in the
        // state first.
        state->collectionLevel = c.level;
        auto [position, offset, coef] = collection->NewSize(block);
        EXPECT_FLOAT_EQ(coef, c.coef);
        EXPECT_FLOAT_EQ(offset.x, -c.halfSize);
        EXPECT_FLOAT_EQ(offset.y, -c.halfSize);
        EXPECT_EQ(position, kAt);

        // The diagonal of the whole range runs from 30 % of the width below-left of the
        // block's position to 30 % above-right, on every difficulty.
        collection->DrawCompositionModif(block, c.level, 1);
        auto lines = Lines();
        ASSERT_EQ(lines.size(), 1u);
        // On Easy, x = 0 lands at 100 + 0 * 48 - 120 = -20 and x = 5 at 100 + 5 * 48 - 120 = 220.
        // On Hard, x = -5 lands at 100 - 5 * 24, the same -20.
        EXPECT_NEAR(lines[0]->GetPosition(0).x, kAt.x - 0.3f * kWidth, 1e-3);
        EXPECT_NEAR(lines[0]->GetPosition(0).y, kAt.y - 0.3f * kWidth, 1e-3);
        EXPECT_NEAR(lines[0]->GetPosition(1).x, kAt.x + 0.3f * kWidth, 1e-3);
        EXPECT_NEAR(lines[0]->GetPosition(1).y, kAt.y + 0.3f * kWidth, 1e-3);
        EXPECT_TRUE(lines[0]->useWorldSpace);
        // Destroy marks the nodes and EndFrame takes them out, so the next difficulty starts with
        // an empty block.
        for (Node* n : block->Children()) Node::Destroy(n);
        world.EndFrame();
    }
}

TEST_F(CollectionDrawingTest, EveryLineIsItsOwnObjectInItsFigureColourAndARedrawLeavesOnlyTheNewOnes) {
    state->collectionLevel = Level::Hard;
    collection->DrawCompositionModif(block, Level::Hard, 2);
    world.EndFrame();
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    const PaletteColor red = kDrawingPalette[0], green = kDrawingPalette[3];
    EXPECT_EQ(lines[0]->material().color, (Color{red.r, red.g, red.b, 255}));
    EXPECT_EQ(lines[2]->material().color, (Color{green.r, green.g, green.b, 255}));

    collection->DrawCompositionModif(block, Level::Hard, 2);
    world.EndFrame();
    EXPECT_EQ(Lines().size(), 3u);
    // Lines() filters out nodes pending destruction; the plain child count checks that the first
    // draw's nodes have really left the block.
    EXPECT_EQ(block->ChildCount(), 3u);
}

TEST_F(CollectionDrawingTest, AMissingLevelFileLeavesItsBlockEmpty) {
    // Nothing is thrown for a missing file: the block gets no lines and the reason goes to the
    // log, where it can be found although SetUp made the log quiet.
    collection->DrawCompositionModif(block, Level::Medium, 42);
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(Log::Contains("level 42 of Medium could not be loaded: PointSourceJsons/Medium/gc_level42: no such resource"));
}

namespace {
struct CollectionSceneTest : MenuScene {
    // Writes the save, then launches, then sets the difficulty, which must be in place before the
    // collection loads. The final frame lets the screen run once before its cards are read.
    void Open(nlohmann::json save, Level shown = Level::Easy) {
        WriteSave(save);
        LaunchPastOnboarding();
        state->collectionLevel = shown;
        Tap("MenuButton");
        Seconds(0.2f);
        TapAndLoad("CollectionButton");
        ASSERT_EQ(world.ActiveSceneIndex(), SceneIndex::Collection);
        Frames(1);
    }
    std::vector<Node*> Cards() const {
        std::vector<Node*> out;
        for (Node* n : world.SceneRoot()->Find("Content")->Children())
            if (!n->DestroyPending()) out.push_back(n);
        return out;
    }
    // Indexes 0 and 2 of collectionsModif are Easy and Hard; Medium keeps what FreshSave gives it.
    // The newest picture is the last number of a list.
    static nlohmann::json WithPictures(std::vector<int> easy, std::vector<int> hard = {}) {
        auto save = FreshSave(0);
        save["collectionsModif"][0]["collections"] = easy;
        save["collectionsModif"][2]["collections"] = hard;
        return save;
    }
};
}  // namespace

TEST_F(CollectionSceneTest, EachPictureIsRedrawnInItsCardAndFollowsAScroll) {
    Open(WithPictures({1, 2, 3, 4, 5, 6, 7, 8}));
    auto cards = Cards();
    ASSERT_EQ(cards.size(), 8u);
    EXPECT_FALSE(Shown("EmptyHint"));
    EXPECT_EQ(Label("LevelTitle")->Text(), "Easy");
    for (Node* card : cards) EXPECT_GE(card->ChildCount(), 2u) << "a picture of lines";

    auto* scroll = world.SceneRoot()->Find("Pictures")->GetComponent<ScrollArea>();
    ASSERT_GT(scroll->MaxOffset(), 0);
    // Each card shows its picture's name along with the picture.
    EXPECT_EQ(cards[0]->Find("PictureName")->GetComponent<TextLabel>()->Text(), "Triangle");
    EXPECT_EQ(cards[1]->Find("PictureName")->GetComponent<TextLabel>()->Text(), "Square");
    auto firstLine = [](Node* card) {
        for (Node* child : card->Children())
            if (auto* line = child->GetComponent<LineRenderer>()) return line;
        return static_cast<LineRenderer*>(nullptr);
    };
    ASSERT_TRUE(firstLine(cards[0]));
    // Looks the line up again at each call, because a redraw replaces the line objects and a kept
    // pointer would refer to a destroyed one.
    auto firstPointY = [&] { return firstLine(cards[0])->GetPosition(0).y; };
    const float cardBefore = cards[0]->Position().y, lineBefore = firstPointY();
    const size_t lineCount = cards[0]->ChildCount();
    Wheel(world.ScreenPointOf(world.SceneRoot()->Find("Pictures")), -1);
    // The lines are placed in world space: the redraw at the end of the scroll's frame moves
    // them with their card.
    const float moved = cards[0]->Position().y - cardBefore;
    EXPECT_GT(moved, 100);
    EXPECT_NEAR(firstPointY() - lineBefore, moved, 1e-2);
    EXPECT_EQ(cards[0]->ChildCount(), lineCount) << "the old lines are gone";
}

TEST_F(CollectionSceneTest, ADifficultyWithoutPicturesShowsOnlyTheHint) {
    Open(WithPictures({}, {1}));
    EXPECT_TRUE(Cards().empty());
    EXPECT_TRUE(Shown("EmptyHint"));
    Tap("CollectionNextArrow");
    Tap("CollectionNextArrow");
    Frames(1);
    EXPECT_EQ(state->collectionLevel, Level::Hard);
    EXPECT_EQ(Cards().size(), 1u);
    EXPECT_FALSE(Shown("EmptyHint"));
}

TEST_F(CollectionSceneTest, TheArrowsAtEitherEndOnlyClickAndVibrate) {
    Open(WithPictures({1, 2}));
    Node* first = Cards().front();
    const int clicks = audio->Count(kClick), buzz = Vibrations();
    Tap("CollectionPrevArrow");
    Frames(1);
    EXPECT_EQ(state->collectionLevel, Level::Easy);
    EXPECT_EQ(Cards().front(), first) << "nothing is rebuilt";
    // The far end is the page of one's own pictures, after Hard.
    state->collectionLevel = Level::Hard;
    Tap("CollectionNextArrow");
    Frames(1);
    ASSERT_EQ(Label("LevelTitle")->Text(), "My pictures");
    Tap("CollectionNextArrow");
    Frames(1);
    EXPECT_EQ(Label("LevelTitle")->Text(), "My pictures");
    // The page of one's own pictures has no Level of its own, so the state stays on Hard while it
    // is shown.
    EXPECT_EQ(state->collectionLevel, Level::Hard);
    // Three taps since the count was taken: the left arrow at Easy, the step from Hard to the own
    // page and the right arrow at the end. Setting the level by hand adds no click.
    EXPECT_EQ(audio->Count(kClick), clicks + 3);
    EXPECT_EQ(Vibrations(), buzz + 3);
}

TEST_F(CollectionSceneTest, RemovingTheNewestPictureShortensTheSavedListByOne) {
    Open(WithPictures({3, 9, 12}));
    Tap("RemoveLastButton");
    Tap("RemoveConfirmYesButton");
    Frames(1);
    EXPECT_EQ(Cards().size(), 2u);
    // Both the file and the state are checked, because a removal must not reach just one of them;
    // 12, the last entry, is the newest.
    EXPECT_EQ(Saved()["collectionsModif"][0]["collections"], nlohmann::json::array({3, 9}));
    EXPECT_EQ(state->collectionsModif[0].collections, (std::vector<int32_t>{3, 9}));
    EXPECT_FALSE(Shown("RemoveConfirm"));
}

TEST_F(CollectionSceneTest, TheRemoveButtonAsksFirstWithTheNewestPictureDrawnSmall) {
    Open(WithPictures({3, 9, 12}));
    // The whole text of the save, so that a rewrite with any difference shows up after the answer
    // No.
    const std::string before = TempFolder::ReadAll(SavePath());
    const int clicks = audio->Count(kClick), buzz = Vibrations();
    Tap("RemoveLastButton");
    ASSERT_TRUE(Shown("RemoveConfirmYesButton"));
    EXPECT_EQ(audio->Count(kClick), clicks + 1);
    EXPECT_EQ(Vibrations(), buzz + 1);
    EXPECT_EQ(Cards().size(), 3u) << "nothing is removed by the first tap";
    // The question shows level 12, the newest, with one line object per line of its picture.
    const size_t lines = nlohmann::json::parse(*Resources::LoadText("PointSourceJsons/Easy/gc_level12"))["tasks"].size();
    Node* picture = Active("RemoveConfirm")->Find("Picture");
    ASSERT_NE(picture, nullptr);
    // The expected count comes from the level file itself: its number of tasks is the number of
    // line children this node must have.
    EXPECT_EQ(picture->ChildCount(), lines);
    EXPECT_FALSE(Label("Title")->Text().empty());

    Tap("RemoveConfirmNoButton");
    Frames(1);
    EXPECT_FALSE(Shown("RemoveConfirm"));
    EXPECT_EQ(Cards().size(), 3u);
    EXPECT_EQ(state->collectionsModif[0].collections, (std::vector<int32_t>{3, 9, 12}));
    EXPECT_EQ(TempFolder::ReadAll(SavePath()), before) << "keeping writes nothing";
    EXPECT_EQ(audio->Count(kClick), clicks + 2);
}

TEST_F(CollectionSceneTest, TheRemoveButtonIsHiddenWhileThereIsNothingToRemove) {
    Open(WithPictures({5}, {2}));
    ASSERT_TRUE(Shown("RemoveLastButton"));
    Tap("RemoveLastButton");
    Tap("RemoveConfirmYesButton");
    Frames(1);
    EXPECT_TRUE(Cards().empty());
    EXPECT_FALSE(Shown("RemoveLastButton")) << "the last picture is gone";
    EXPECT_FALSE(Shown("RemoveLastButtonShade")) << "no grey bar where the button was";
    EXPECT_TRUE(Shown("EmptyHint"));
    // Moves on from the now empty Easy to Hard, then back one to Medium, which shows the button
    // being worked out again for the difficulty on screen.
    Tap("CollectionNextArrow");
    Tap("CollectionNextArrow");
    EXPECT_TRUE(Shown("RemoveLastButton")) << "Hard has a picture";
    EXPECT_TRUE(Shown("RemoveLastButtonShade"));
    Tap("CollectionPrevArrow");
    EXPECT_FALSE(Shown("RemoveLastButton")) << "Medium has none";
}

TEST_F(CollectionSceneTest, TheBackButtonLeadsToTheMainMenu) {
    Open(WithPictures({1}));
    TapAndLoad("BackButton");
    EXPECT_EQ(world.ActiveSceneIndex(), SceneIndex::MainMenu);
}

TEST_F(CollectionSceneTest, ThePictureNamesFollowALanguageChange) {
    Open(WithPictures({1, 6}));
    // Fetches the cards again at each call, so it holds whether a language change rebuilds the
    // cards or relabels them. The argument is a card's place, not a level: place 1 is level 6
    // here.
    auto name = [&](size_t i) { return Cards()[i]->Find("PictureName")->GetComponent<TextLabel>()->Text(); };
    EXPECT_EQ(name(0), "Triangle");
    EXPECT_EQ(name(1), "Envelope");
    Tap("MenuButton");
    Seconds(0.5f);
    Tap("LanguagesButton");
    Tap("RussianButton");
    Frames(1);
    EXPECT_EQ(name(0), "Треугольник");
    EXPECT_EQ(name(1), "Конверт");
}

TEST_F(CollectionSceneTest, BackOnTheRemoveQuestionKeepsThePictureAndStaysOnTheCollection) {
    Open(WithPictures({3, 9}));
    Tap("RemoveLastButton");
    // With the question open Back answers it as No would; with nothing open it leaves for the main
    // menu.
    Key(Key::Back);
    Frames(2);
    EXPECT_FALSE(Shown("RemoveConfirm"));
    EXPECT_EQ(world.ActiveSceneIndex(), SceneIndex::Collection);
    EXPECT_EQ(state->collectionsModif[0].collections, (std::vector<int32_t>{3, 9}));
}

TEST_F(CollectionSceneTest, OwnFinishedPicturesHaveTheirPageAfterHardAndTheirOwnCardMenu) {
    fs::create_directories(fs::path(data.Path()) / "pictures");
    // Draws by tapping the points in order; a point after the first adds one line, so 4 points
    // make 3 lines and 3 points make 2. The points used here lie within the range given.
    auto picture = [&](const std::string& file, Level range, const std::string& title, std::vector<Vector2> points) {
        PictureDraft d(range);
        for (Vector2 p : points) d.Tap(static_cast<int>(p.x), static_cast<int>(p.y));
        data.Write("pictures/" + file, d.ToLevelJson(title));
    };
    picture("Kite.json", Level::Medium, "Kite", {{1, 0}, {9, 0}, {5, 9}});
    picture("Star.json", Level::Hard, "Star", {{0, 5}, {2, -4}, {-4, 2}, {4, 2}});
    picture("Not finished.json", Level::Easy, "Not finished", {{0, 0}, {5, 5}});
    picture("Line.json", Level::Easy, "Line", {{0, 0}, {5, 5}});
    auto save = WithPictures({2});
    // A collected file that was deleted by hand since is left out; an unfinished one is not collected.
    save["ownCollection"] = {"Star.json", "Gone.json", "Kite.json", "Line.json"};
    Open(save, Level::Hard);
    Tap("CollectionNextArrow");
    Frames(2);
    EXPECT_EQ(Label("LevelTitle")->Text(), "My pictures");
    auto cards = Cards();
    // Four names were saved and Gone.json has no file, which leaves Star, Kite and Line in saved
    // order.
    ASSERT_EQ(cards.size(), 3u);
    // Line objects per card, each with both ends inside its card.
    auto lines = [](Node* card) {
        int n = 0;
        // corners[0] is the lower left and corners[2] the upper right corner, so the points must
        // lie strictly inside the card.
        const auto corners = card->GetWorldCorners();
        for (Node* c : card->Children())
            if (auto* lr = c->GetComponent<LineRenderer>(); lr && !c->DestroyPending()) {
                ++n;
                for (Vector3 p : lr->Points())
                    EXPECT_TRUE(p.x > corners[0].x && p.x < corners[2].x && p.y > corners[0].y && p.y < corners[2].y)
                        << card->Find(CollectionAction::kNameNode)->GetComponent<TextLabel>()->Text();
            }
        return n;
    };
    EXPECT_EQ(cards[0]->Find(CollectionAction::kNameNode)->GetComponent<TextLabel>()->Text(), "Star");
    EXPECT_EQ(lines(cards[0]), 3);
    EXPECT_EQ(cards[1]->Find(CollectionAction::kNameNode)->GetComponent<TextLabel>()->Text(), "Kite");
    EXPECT_EQ(lines(cards[1]), 2);
    EXPECT_EQ(lines(cards[2]), 1);
    // A resize moves the cards; the pictures follow them, and a redraw adds no line.
    InputEvent resize{};
    resize.type = InputEvent::Type::Resize;
    resize.size = {768, 1024};
    Send(resize);
    Frames(2);
    // The same card pointers are used after the resize. A count of 3 means the redraw replaced the
    // lines; the bounds check inside lines() shows that they moved with the card.
    EXPECT_EQ(lines(cards[0]), 3);
    EXPECT_EQ(lines(cards[2]), 1);
    EXPECT_FALSE(Shown("RemoveLastButton")) << "own pictures are deleted on their page of the level selection";
    EXPECT_FALSE(Shown("EmptyHint"));

    // A card opens the menu of that picture, without the poster of a difficulty.
    scene_drive::TapAt(world, world.ScreenPointOf(cards[1]));
    Frames(1);
    ASSERT_TRUE(Shown("PrintButton"));
    EXPECT_EQ(Active("PictureMenu")->Find("Title")->GetComponent<TextLabel>()->Text(), "Kite");
    EXPECT_FALSE(Shown("SavePosterButton"));
    Tap("PictureMenuCloseButton");
    Frames(1);

    Tap("CollectionPrevArrow");
    Frames(2);
    EXPECT_EQ(Label("LevelTitle")->Text(), "Hard");
    EXPECT_TRUE(Cards().empty());
    Tap("CollectionPrevArrow");
    Tap("CollectionPrevArrow");
    Frames(2);
    ASSERT_EQ(Cards().size(), 1u);
    scene_drive::TapAt(world, world.ScreenPointOf(Cards()[0]));
    Frames(1);
    EXPECT_TRUE(Shown("SavePosterButton")) << "a shipped picture's menu has it again";
}
