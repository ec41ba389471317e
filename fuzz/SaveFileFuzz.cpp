// Save-file reader: any text either fails as a whole (with a reason, the base untouched) or gives
// a record that survives writing and reading back unchanged and can be applied to the state.
#include <cstdint>
#include <string>

#include "model/StateManager.h"
#include "model/StateManagerData.h"
#include "platform/Log.h"

namespace {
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

    // Applying it as Load does: everything lands, an unknown language becomes English.
    StateManager* state = StateManager::GetInstance();
    state->SetStateManagerData(*read);
    StateManagerData applied = *read;
    if (!IsKnownLanguage(applied.language)) applied.language = Languages::English;
    if (state->stateManagerData() != applied) __builtin_trap();
    state->ResetForTests();  // nothing outlives the run, so the leak check stays quiet
    Log::ClearRecent();
    return 0;
}
