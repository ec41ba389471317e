#pragma once
// Puts the services into the running application, once at launch before the first scene is
// built: the bindings into the app's container, injection into every scene the world builds,
// a persistent node that drains the main-thread queue each frame, and the desktop ad
// network's creatives in the interface language.
class Container;
class World;

// The application's one container.
Container& AppContainer();

void InstallServices(World& world, Container& container = AppContainer());

// Called once as the application ends, before static objects are destroyed: releases the
// services and the SDK layers (joining their worker threads) while everything they post to is
// still alive.
void ShutdownServices(Container& container = AppContainer());
