/*
 * Connects the services to the world at launch and takes them down at exit. InstallServices binds
 * first, then hooks scene building so that each new scene is injected from the same container.
 */
#include "services/ServiceWiring.h"

#include "localization/LocalizationManager.h"
#include "localization/LocalizationTablesName.h"
#include "platform/AdsSdk.h"
#include "platform/AnalyticsSdk.h"
#include "platform/Container.h"
#include "platform/LocalAdNetwork.h"
#include "platform/MainThread.h"
#include "platform/FocusRing.h"
#include "platform/MainThreadPump.h"
#include "platform/World.h"
#include "services/MainInstaller.h"
#include "services/SceneInjector.h"

Container& AppContainer() {
    static Container container;
    return container;
}

void InstallServices(World& world, Container& container) {
    MainInstaller(container).InstallBindings();

    auto previous = world.onSceneBuilt;
    // The container is captured by reference, so it must outlive the hook. Injection runs before
    // any earlier hook, which therefore sees components that already have their services.
    world.onSceneBuilt = [&container, previous](int index, Node* root) {
        InjectScene(container, root);
        if (previous) previous(index, root);
    };

    // The lookup keeps a repeated call from adding a second pump.
    if (!world.PersistentRoot()->FindChild("MainThreadPump"))
        world.PersistentRoot()->AddChild("MainThreadPump")->AddComponent<MainThreadPump>();
    BuildFocusRing(world.PersistentRoot());

    // The cast gives null for any other ad layer, which is then left as it is.
    if (auto local = std::dynamic_pointer_cast<LocalAdNetwork>(AdsSdk::Shared())) {
        local->contentLanguage = [] { return LocalizationManager::SelectedLocaleCode(); };
        local->uiText = [](const std::string& key) {
            return LocalizationManager::GetLocalizedString(LocalizationTablesName::APP_INFORMATION, key);
        };
    }
}

void ShutdownServices(Container& container) {
    container.Clear();
    // Take the layers out under their locks, let them go (and join their workers) outside them.
    std::shared_ptr<AdsSdk> ads = AdsSdk::Shared();
    AdsSdk::Install(nullptr);
    ads.reset();
    std::shared_ptr<AnalyticsSdk> analytics = AnalyticsSdk::Shared();
    AnalyticsSdk::Install(nullptr);
    analytics.reset();
    // Comes last because workers may still post to the queue until they have been joined.
    MainThread::Reset();
}
