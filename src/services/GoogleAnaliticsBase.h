#pragma once
// Switches on the analytics SDK's automatic collection when the game starts, provided the
// SDK's dependency check finds everything in order; the game logs no events of its own. Sits
// in the first scene.
#include <memory>

#include "platform/AnalyticsSdk.h"
#include "platform/Component.h"

class GoogleAnaliticsBase : public ComponentT<GoogleAnaliticsBase> {
public:
    GoogleAnaliticsBase();
    explicit GoogleAnaliticsBase(std::shared_ptr<AnalyticsSdk> sdk);

    DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;

    void Start() override;

private:
    void DependenciesChecked(DependencyStatus status);

    std::shared_ptr<AnalyticsSdk> _analytics;
};
