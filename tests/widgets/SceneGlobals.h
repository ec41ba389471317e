#pragma once
// The process-wide state every headless game kit starts from and leaves behind. Kits call
// Fresh in SetUp and Restore in TearDown (after dropping their world), so no test sees the
// state, the colour buttons, the audio output or the screen size an earlier test left.
#include <memory>

#include "model/StateManager.h"
#include "platform/AudioOut.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "widgets/ColorsButtonManager.h"

namespace scene_globals {

inline void Fresh(std::shared_ptr<AudioOut> audio) {
    *StateManager::GetInstance() = StateManager{};
    ColorsButtonManager::SetNameClicked(ColorsButtonManager::kStartName);
    AudioOut::Install(std::move(audio));
    Log::SetQuiet(true);
    Log::ClearRecent();
}

inline void Restore() {
    AudioOut::Install(std::make_shared<SilentAudioOut>());
    *StateManager::GetInstance() = StateManager{};
    ColorsButtonManager::SetNameClicked(ColorsButtonManager::kStartName);
    Device::SetScreenSize({540, 960});
    Log::SetQuiet(false);
}

}  // namespace scene_globals
