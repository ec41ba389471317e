/*
 * Binds the ad and vibration interfaces to their implementations in the container it was given;
 * nothing is constructed here.
 */
#include "services/MainInstaller.h"

#include "audio/VibrationService.h"
#include "platform/Container.h"
#include "services/AdsService.h"
#include "services/GoogleAdsProvider.h"

using Tavvik::Services::AdsService;
using Tavvik::Services::GoogleAdsProvider;
using Tavvik::Services::IAdsProvider;
using Tavvik::Services::IAdsService;

void MainInstaller::InstallBindings() {
    BindAds();
    BindVibration();
}

void MainInstaller::BindAds() {
    // IAdsProvider is resolved only when the factory runs, so it may be bound after this line.
    container_.BindSingle<IAdsService, AdsService>(
        [](Container& c) { return std::make_shared<AdsService>(c.Resolve<IAdsProvider>()); });
    container_.BindSingle<IAdsProvider, GoogleAdsProvider>();
}

void MainInstaller::BindVibration() { container_.BindSingle<IVibrationService, VibrationService>(); }
