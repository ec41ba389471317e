#pragma once
// The container's bindings: one shared instance of each service for the whole run, made the
// first time something needs it. The service wiring runs InstallBindings() once at launch.
class Container;

class MainInstaller {
public:
    explicit MainInstaller(Container& container) : container_(container) {}

    void InstallBindings();
    // IAdsService -> AdsService (over the IAdsProvider instance), IAdsProvider -> GoogleAdsProvider.
    void BindAds();
    // IVibrationService -> VibrationService.
    void BindVibration();

private:
    Container& container_;
};
