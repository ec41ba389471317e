// Save-file reader: any text either fails as a whole (with a reason, the base untouched) or gives
// a record that survives writing and reading back unchanged, applies to the state with the
// values out of range replaced, and builds the level selection (opening its first and last open
// level) and the collection of every difficulty.
#include <cstdint>
#include <string>

#include <algorithm>

#include "FuzzFolder.h"
#include "model/Difficulties.h"
#include "content/CompositionsLoader.h"
#include "layouts/SceneTable.h"
#include "model/StateManager.h"
#include "platform/Button.h"
#include "platform/Device.h"
#include "platform/Node.h"
#include "platform/World.h"
#include "services/ServiceWiring.h"
#include "model/StateManagerData.h"
#include "platform/Log.h"

namespace {
FuzzFolderCleanup cleanup;
const std::vector<std::int32_t> kCounts = {DifficultyOf(Level::Easy).levelCount, DifficultyOf(Level::Medium).levelCount,
                                            DifficultyOf(Level::Hard).levelCount};

// One world with the game's services and scenes for the whole run, on no screen.
World& Screens() {
    static World* world = [] {
        auto* w = new World;
        w->SetScreenSize({540, 960});
        Device::SetHeadless(true);
        Device::SetReachabilityOverride(0);
        Device::SetPersistentDataPath((FuzzFolder() / "data").string());
        InstallServices(*w);
        RegisterScenes(*w);
        return w;
    }();
    return *world;
}

void Frames(World& world, int n) {
    for (int i = 0; i < n; ++i) world.RunFrame(1.0f / 60, {}, nullptr);
}

// A base that differs from the initial state, so keys the text lacks are visible in the result.
StateManagerData Base() {
    StateManagerData b;
    b.language = Languages::Russian;
    b.collectionsModif[1].collections = {4, 2};
    b.passedLevels[0].levels = {true, false, true};
    b.blockedLevelsIndex = {3, 1000, 7};
    b.menuMusic = false;
    return b;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    static const StateManagerData base = Base();
    std::string error;
    const auto read = StateManagerData::FromJsonText(text, base, &error);
    if (!read) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    const std::string written = read->ToJsonText();
    const auto again = StateManagerData::FromJsonText(written, StateManagerData{}, &error);
    if (!again || *again != *read || again->ToJsonText() != written) __builtin_trap();

    // Applying it as Load does, after the first start has set the level counts: everything
    // lands, with the values out of range replaced (an unknown language becomes English).
    StateManager* state = StateManager::GetInstance();
    *state = StateManager{};
    state->maxLevelDrawing = {kCounts[0], kCounts[1], kCounts[2]};
    state->SetStateManagerData(*read);
    const StateManagerData applied = state->stateManagerData();
    if (!IsKnownLanguage(applied.language)) __builtin_trap();
    if (applied.language != (IsKnownLanguage(read->language) ? read->language : Languages::English)) __builtin_trap();
    if (applied.passedLevels != read->passedLevels || applied.unknown != read->unknown) __builtin_trap();
    for (int d = 0; d < Difficulties::Count(); ++d) {
        const std::int32_t open = applied.blockedLevelsIndex[d];
        if (open < 0 || open > 1000) __builtin_trap();
        const auto& list = applied.collectionsModif[d].collections;
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i] < 1 || list[i] > kCounts[d]) __builtin_trap();
            for (size_t k = 0; k < i; ++k)
                if (list[k] == list[i]) __builtin_trap();
        }
    }
    // And the screens built from it: the level selection of every difficulty with its first and
    // last open level chosen, and its collection.
    World& world = Screens();
    for (const DifficultyRow& row : Difficulties::All()) {
        const Level level = row.level;
        state->level = level;
        world.LoadSceneNow(SceneIndex::LevelSelection);
        Frames(world, 2);
        const int last = std::min(kCounts[LevelIndex(level)], state->blockedLevelsIndex[LevelIndex(level)] + 1);
        for (int number : {1, last}) {
            Node* block = world.FindActive(std::to_string(number));
            Button* button = block ? block->GetComponent<Button>() : nullptr;
            if (!button) __builtin_trap();  // every open level has its block
            if (button->onClick) button->onClick();
            Frames(world, 2);
            if (world.ActiveSceneIndex() != SceneIndex::GameField) __builtin_trap();
            world.LoadSceneNow(SceneIndex::LevelSelection);
            Frames(world, 1);
        }
        state->collectionLevel = level;
        world.LoadSceneNow(SceneIndex::Collection);
        Frames(world, 2);
    }
    world.LoadSceneNow(SceneIndex::MainMenu);
    *state = StateManager{};  // nothing outlives the run, so the leak check stays quiet
    Log::ClearRecent();
    return 0;
}
