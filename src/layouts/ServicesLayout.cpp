#include "layouts/ServicesLayout.h"

#include "menus/FirstStart.h"
#include "platform/Node.h"
#include "services/BannerModule.h"
#include "services/EntryPoint.h"
#include "services/FirebaseInit.h"
#include "services/GoogleAnaliticsBase.h"

void BuildStartupServices(Node* root) {
    root->AddChild("EntryPoint")->AddComponent<EntryPoint>();
    // Once per process, and surviving the scene: the analytics check may answer after a game
    // opened on a level has left this scene.
    if (!FirstStart::Instance()) {
        Node* analytics = root->AddChild("Analytics");
        analytics->AddComponent<FirstStart>();
        analytics->AddComponent<GoogleAnaliticsBase>();
        analytics->AddComponent<FirebaseInit>();
    }
    // Its own node: the module moves it under the persistent root, and nothing else may go along.
    root->AddChild("BannerModule")->AddComponent<BannerModule>();
}
