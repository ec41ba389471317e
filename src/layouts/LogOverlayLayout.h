#pragma once
// The developer log overlay: a canvas above every screen with a dark, see-through panel of the
// latest log lines. It lets the pointer through, so the game stays usable while it is shown.
class Logger;
class World;

namespace log_overlay {

// Builds the overlay under the world's persistent root unless one is registered already;
// returns the registered one either way.
Logger* EnsureLogOverlay(World& world);

}  // namespace log_overlay
