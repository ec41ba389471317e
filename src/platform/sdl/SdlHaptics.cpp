/*
 * Plays rumble pulses from a queue sorted by start time, on SDL's first haptic device. Pulse()
 * files each request under an absolute tick time, and Tick() plays and removes those that have
 * come due. Until Init() has found a device that can rumble, Pulse() drops requests, so the queue
 * stays empty.
 */
#include "platform/sdl/SdlHaptics.h"

#include <algorithm>
#include <limits>

#include "platform/Log.h"

SdlHaptics::~SdlHaptics() {
    if (haptic_) SDL_HapticClose(haptic_);
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlHaptics::Init() {
    if (initialised_) return;
    initialised_ = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    if (!initialised_ || SDL_NumHaptics() <= 0) return;
    haptic_ = SDL_HapticOpen(0);
    if (haptic_ && SDL_HapticRumbleInit(haptic_) != 0) {
        SDL_HapticClose(haptic_);
        haptic_ = nullptr;
    }
    if (haptic_) Log::Info(std::string("Haptic device: ") + SDL_HapticName(0));
}

void SdlHaptics::VibrateNope() {
    // Three short pulses with short gaps.
    Pulse(0, 50, 0.6f);
    // Starts 100 ms apart and 50 ms long leave 50 ms of rest between pulses.
    Pulse(100, 50, 0.6f);
    Pulse(200, 50, 0.6f);
}

void SdlHaptics::Pulse(int delayMs, int ms, float strength) {
    if (!haptic_ || ms <= 0) return;
    Scheduled p{SDL_GetTicks64() + static_cast<Uint64>(delayMs), ms, strength};
    // Keeps the earliest pulse in front, as Tick() and SecondsUntilDue() look only there; equal
    // times stay in request order.
    auto at = std::upper_bound(queue_.begin(), queue_.end(), p, [](const Scheduled& a, const Scheduled& b) { return a.at < b.at; });
    queue_.insert(at, p);
    if (delayMs == 0) Tick();
}

double SdlHaptics::SecondsUntilDue() const {
    if (queue_.empty()) return std::numeric_limits<double>::infinity();
    const Uint64 now = SDL_GetTicks64();
    return queue_.front().at <= now ? 0.0 : static_cast<double>(queue_.front().at - now) / 1000.0;
}

void SdlHaptics::Tick() {
    if (!haptic_) return;
    Uint64 now = SDL_GetTicks64();
    while (!queue_.empty() && queue_.front().at <= now) {
        SDL_HapticRumblePlay(haptic_, queue_.front().strength, static_cast<Uint32>(queue_.front().ms));
        queue_.pop_front();
    }
}
