#pragma once
// Turns level files into compositions and publishes the level counts. A component of the main
// menu, game and collection scenes (one each). Its list `figures` is reused by every load: a
// load refills it and returns it, so a caller that keeps a composition across two loads copies
// it (the game scene copies it into StateManager::currentComposition).
#include <string>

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

    // Loads level `count` (1-based) of `level` from "PointSourceJsons/<Level>/gc_level<count>":
    // one figure of one line per task, in task order. A missing file, text that is not JSON, no
    // "tasks" array, a task with fewer than two points or a coordinate that is not a 32-bit
    // integer fails the load: the result then carries the resource and the reason (already
    // logged as an error) and `figures` keeps its previous composition.
    [[nodiscard]] LevelLoadResult LoadLevelFromJSON2(Level level, int count);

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
    Composition scratch_;  // a load is read here and swapped in only when complete
};
