#pragma once
// The service components of the first scene: EntryPoint (starts the ad service), the analytics
// start-up (GoogleAnaliticsBase, FirebaseInit) and BannerModule, which the congratulation panel
// relies on later. The main menu's scene builder calls this once.
class Node;

void BuildStartupServices(Node* root);
