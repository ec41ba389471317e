// The promotion card of the congratulation panel, filled from the banner module.
#include "scene/Congratulation.h"

#include "platform/Log.h"

// TEMPORARY until the banner module lands: there is nothing to show.
bool Congratulation::BannerRandomShoW() {
    Log::Error("Promotion banners are not available yet");
    return false;
}
