// The kill test's victim: starts as the game does (level counts, passed lists, the save file
// loaded), checks that what it loaded is a whole generation, then saves generation after
// generation until it is killed. After every completed save it prints "saved G" on stdout, so
// the test knows the newest generation that must have reached the disk.
//   gridpaper_save_writer DATA_DIR
// Exit codes: 3 no save file, 4 the save file did not load, 5 it held no whole generation,
// 6 a save failed.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "content/CompositionsLoader.h"
#include "model/Difficulties.h"
#include "drivers/SaveGeneration.h"
#include "model/StateManager.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace {
void Say(const std::string& line) {
    const std::string text = line + "\n";
    (void)::write(1, text.data(), text.size());  // unbuffered: a kill loses nothing already said
}

void Apply(StateManager* state, const StateManagerData& d) {
    state->language = d.language;
    state->collectionsModif = d.collectionsModif;
    state->passedLevels = d.passedLevels;
    state->blockedLevelsIndex = d.blockedLevelsIndex;
    if (state->menuSound() != d.menuSound) state->SwitchSound();
    if (state->menuVibration() != d.menuVibration) state->SwitchVibration();
    if (state->menuMusic() != d.menuMusic) state->SwitchMusic();
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DATA_DIR\n", argv[0]);
        return 2;
    }
    World world;  // the language switch on loading waits in a world routine
    Device::SetPersistentDataPath(argv[1]);
    StateManager* state = StateManager::GetInstance();
    state->jsonSavePath = StateManager::SaveFilePath();
    state->maxLevelDrawing = {DifficultyOf(Level::Easy).levelCount, DifficultyOf(Level::Medium).levelCount,
                              DifficultyOf(Level::Hard).levelCount};
    state->PassedLevelsFill();
    if (!StateManager::SaveFileExists()) return 3;
    if (!state->Load()) return 4;
    int g = GenerationOf(state->stateManagerData());
    if (state->stateManagerData() != SaveGeneration(g)) return 5;
    Say("loaded " + std::to_string(g));
    while (true) {
        Apply(state, SaveGeneration(++g));
        if (!state->Save()) return 6;
        Say("saved " + std::to_string(g));
    }
}
