#pragma once
// Starts the ad service when the app launches: it sits in the first scene, and each time it
// starts it calls IAdsService::Init() (a fresh random source; the adapter's initialisation
// while it has not finished). Nothing waits for that to complete.
#include <memory>

#include "audio/IVibrationService.h"
#include "platform/Component.h"
#include "platform/Injectable.h"
#include "services/IAdsService.h"

class EntryPoint : public ComponentT<EntryPoint>, public IInjectable {
public:
    // Only stores what it receives; called before the component starts.
    void Construct(std::shared_ptr<Tavvik::Services::IAdsService> adsService,
                   std::shared_ptr<IVibrationService> vibrationService);
    void InjectFrom(Container& container) override;
    void Start() override { InitServices(); }

private:
    void InitServices();

    std::shared_ptr<Tavvik::Services::IAdsService> _adsService;
    std::shared_ptr<IVibrationService> _vibrationService;  // received as the wiring says; not used here
};
