#include "layouts/ServicesLayout.h"

#include "platform/Node.h"
#include "services/BannerModule.h"
#include "services/EntryPoint.h"
#include "services/FirebaseInit.h"
#include "services/GoogleAnaliticsBase.h"

void BuildStartupServices(Node* root) {
    root->AddChild("EntryPoint")->AddComponent<EntryPoint>();
    Node* analytics = root->AddChild("Analytics");
    analytics->AddComponent<GoogleAnaliticsBase>();
    analytics->AddComponent<FirebaseInit>();
    // Its own node: the module moves it under the persistent root, and nothing else may go along.
    root->AddChild("BannerModule")->AddComponent<BannerModule>();
}
