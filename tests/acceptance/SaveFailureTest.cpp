// When a completed picture cannot be saved (a full disk, a read-only folder) the card says so
// in one calm line instead of promising the collection, the game keeps the picture in memory
// and the next save that works writes it; a completed picture is one write, so no failure can
// leave it collected but not passed.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "GameHarness.h"
#include "LevelScript.h"
#include "content/CompositionsLoader.h"
#include "model/SaveFile.h"
#include "platform/AtomicFile.h"
#include "platform/FullDisk.h"
#include "platform/TextLabel.h"

namespace {
std::string DrawEasy(int number) {
    World scratch;
    auto* loader = scratch.SceneRoot()->AddChild("loader")->AddComponent<CompositionsLoader>();
    auto picture = loader->LoadLevelFromJSON2(Level::Easy, number);
    std::string s;
    if (picture)
        for (const Figure& f : *picture)
            for (const Line& l : f.lines) s += level_script::DrawLine(l, f.colorIndex, true);
    return s + level_script::AwaitCongratulation();
}

std::string CardLine(GameHarness& game) {
    Node* n = game.Active("AddedToCollection");
    TextLabel* t = n ? n->GetComponent<TextLabel>() : nullptr;
    return t ? t->Text() : "(no line on the card)";
}
}  // namespace

TEST(SaveFailureTest, TheCardTellsAFailedSaveAndTheNextSaveKeepsThePicture) {
    GameHarness game;
    ASSERT_TRUE(game.Launch().ok);
    ASSERT_TRUE(game.Run("click EasyButton\nwait 0.5\nclick 1\nwait 0.5\n").ok);

    auto full = std::make_unique<FullDisk>();
    auto r = game.Run(DrawEasy(1));
    ASSERT_TRUE(r.ok) << r.Describe();
    ASSERT_NE(game.Active("NextButton"), nullptr) << "no congratulation";
    EXPECT_EQ(CardLine(game), "We could not save your picture this time.");
    auto onDisk = game.Saved();
    ASSERT_TRUE(onDisk);
    EXPECT_TRUE(onDisk->collectionsModif[0].collections.empty()) << "nothing was written";

    full.reset();  // room again
    r = game.Run(level_script::NextLevel());
    if (r.ok && game.Active("BannerCloseButton")) r = game.Run(level_script::CloseBanner());
    ASSERT_TRUE(r.ok) << r.Describe();
    const long writesBefore = AtomicFile::CompletedWrites();
    r = game.Run(DrawEasy(2));
    ASSERT_TRUE(r.ok) << r.Describe();
    EXPECT_EQ(AtomicFile::CompletedWrites() - writesBefore, 1) << "the collection and the passed flag go in one write";
    EXPECT_EQ(CardLine(game), "Your picture is now in your collection!");
    onDisk = game.Saved();
    ASSERT_TRUE(onDisk);
    EXPECT_EQ(onDisk->collectionsModif[0].collections, (std::vector<std::int32_t>{1, 2})) << "the kept picture is written too";
    EXPECT_TRUE(onDisk->passedLevels[0].levels.at(0) && onDisk->passedLevels[0].levels.at(1));
}
