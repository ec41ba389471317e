/*
 * Keeps the process-wide audio output and haptics in function-local statics, so a do-nothing
 * default exists from the first use, whatever the initialisation order.
 */
#include "platform/AudioOut.h"
#include "platform/Haptics.h"

namespace {
std::shared_ptr<AudioOut>& AudioRef() {
    static std::shared_ptr<AudioOut> a = std::make_shared<SilentAudioOut>();
    return a;
}
std::shared_ptr<Haptics>& HapticsRef() {
    static std::shared_ptr<Haptics> h = std::make_shared<NullHaptics>();
    return h;
}
}  // namespace

AudioOut& AudioOut::Instance() { return *AudioRef(); }
// Null is ignored, which keeps the dereference in Instance valid.
void AudioOut::Install(std::shared_ptr<AudioOut> out) { if (out) AudioRef() = std::move(out); }
Haptics& Haptics::Instance() { return *HapticsRef(); }
void Haptics::Install(std::shared_ptr<Haptics> h) { if (h) HapticsRef() = std::move(h); }
