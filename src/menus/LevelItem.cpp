/*
 * Turns a click on a level block into a load of the game field. The node's name is parsed as the
 * level number, checked against the last open level and stored in StateManager before the scene
 * changes. The name is read at click time, so the block must have been named by then.
 */
#include "menus/LevelItem.h"

#include <charconv>
#include <string>

#include "menus/ButtonFeedback.h"
#include "model/SceneIndex.h"
#include "model/StateManager.h"
#include "platform/Button.h"
#include "platform/Container.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/World.h"

LevelItem::LevelItem() : stateManager(StateManager::GetInstance()) {}

void LevelItem::InjectFrom(Container& c) { _vibrationService = c.Resolve<IVibrationService>(); }

void LevelItem::Awake() {
    if (auto* b = GetNode()->GetComponent<Button>()) b->Bind(this, &LevelItem::LoadLevel);
}

void LevelItem::Start() { soundPlayer = stateManager->soundPlayer; }

void LevelItem::LoadLevel() {
    // The feedback comes from the live player even when the click beats the block's Start.
    if (!soundPlayer) soundPlayer = stateManager->soundPlayer;
    ClickFeedback(soundPlayer, _vibrationService);
    const std::string& name = GetNode()->Name();
    int number = 0;
    // The whole name has to be consumed: "12" gives 12, while "12a" stops at the letter and is
    // refused.
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), number);
    if (ec != std::errc{} || end != name.data() + name.size()) {
        Log::Error("LevelItem: block name \"" + name + "\" is not a level number");
        return;
    }
    const Level level = stateManager->level;
    // The stored index is 0-based: with 4, number 5 still opens and 6 is locked. The 64-bit sum
    // cannot overflow.
    if (static_cast<std::int64_t>(number) > static_cast<std::int64_t>(stateManager->blockedLevelsIndex[LevelIndex(level)]) + 1) return;  // locked
    // Left set, it would make the level selection reopen on the own pictures' page.
    stateManager->ownPicture.clear();
    stateManager->levelDrawing[level] = number;
    stateManager->currentCollectionIndexes[LevelIndex(level)] = number;
    World::Current().LoadScene(SceneIndex::GameField);
}
