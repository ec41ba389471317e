/*
 * Takes the ad and vibration services from the container and starts the ad service.
 */
#include "services/EntryPoint.h"

#include "platform/Container.h"

void EntryPoint::Construct(std::shared_ptr<Tavvik::Services::IAdsService> adsService,
                           std::shared_ptr<IVibrationService> vibrationService) {
    _adsService = std::move(adsService);
    _vibrationService = std::move(vibrationService);
}

void EntryPoint::InjectFrom(Container& container) {
    Construct(container.Resolve<Tavvik::Services::IAdsService>(), container.Resolve<IVibrationService>());
}

void EntryPoint::InitServices() {
    // Injection has to come before Start; with no ad service stored, starting does nothing.
    if (_adsService) _adsService->Init();
}
