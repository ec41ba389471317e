#pragma once
// Turns level files into compositions and publishes the level counts. A component of the main
// menu, game and collection scenes (one each). Its list `figures` is reused by every load: a
// load refills it and returns it, so a caller that keeps a composition across two loads copies
// it (the game scene copies it into StateManager::currentComposition).
#include <string>
#include <vector>

#include "content/LevelLoadResult.h"
#include "model/ColorIndex.h"
#include "model/Difficulties.h"
#include "model/Figure.h"
#include "model/Level.h"
#include "model/StateManager.h"
#include "platform/Component.h"
#include "platform/Routine.h"

class CompositionsLoader : public ComponentT<CompositionsLoader> {
public:
    CompositionsLoader() = default;
    CompositionsLoader(const CompositionsLoader& other) : ComponentT(other) {}  // a copy starts empty
    ~CompositionsLoader() override;

    // Loads level `count` (1-based) of `level` from "PointSourceJsons/<Level>/gc_level<count>":
    // one figure of one line per task, in task order. A missing file, text that is not JSON, no
    // "tasks" array, a task with fewer than two points or a coordinate that is not a 32-bit
    // integer fails the load: the result then carries the resource and the reason (already
    // logged as an error) and `figures` keeps its previous composition.
    [[nodiscard]] LevelLoadResult LoadLevelFromJSON2(Level level, int count);

    // One level of a batch: its composition and name, or why it could not be loaded.
    struct BatchLevel {
        Composition figures;
        std::string title;
        std::string resource;
        std::string reason;  // empty when loaded
        bool ok = false;
    };
    // Loads levels `numbers` of `level` as LoadLevelFromJSON2 would, each file read and parsed
    // afresh, several at once on the shared worker pool while the caller waits. Results come in
    // the order asked, failures logged in that order; they are the loader's own and valid until
    // its next batch (`figures` and `title` are left as they were).
    const std::vector<BatchLevel>& LoadLevelsFromJSON2(Level level, const std::vector<int>& numbers);
    // Starts reading that batch on the workers and returns at once, so the caller can go on
    // with its frame; a LoadLevelsFromJSON2 of the same levels later takes what they read (still
    // read afresh, after this call), any other batch reads anew.
    void PrepareLevels(Level level, const std::vector<int>& numbers);

    // "red" ... "violet", exact and case-sensitive; anything else is Red.
    static ColorIndex StrToColorIndex(const std::string& color);

    // Starts GetFiles.
    void GetMaxLevelsDrawing();
    // Sets StateManager::maxLevelDrawing in its first step, before it returns to the starter
    // (the main menu fills the passed lists from it right afterwards); nothing else.
    Routine GetFiles();

    static std::string ResourceName(Level level, int count);

    StateManager* stateManager = StateManager::GetInstance();
    Composition figures;
    // Descriptive texts of the last loaded file; no behaviour reads them.
    std::string title;
    std::string areaSize;

private:
    void FinishBatch();
    std::vector<BatchLevel> batch_;  // kept, so warm batches reuse the lists' storage
    // The batch being read on the workers: batch_ is theirs until it is waited for.
    unsigned long pending_ = 0;
    Level pendingLevel_ = Level::Easy;
    std::vector<int> pendingNumbers_;
    Composition scratch_;  // a load is read here and swapped in only when complete
};
