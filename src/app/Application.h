#pragma once
// The running application: applies the launch options to the device, log and resources, checks
// what the game cannot run without (resources, a font, a readable script), registers the scenes,
// loads scene 0 and runs the frame loop of the chosen backend. main() makes one and returns
// what Run() returns.
#include <future>
#include <string>

#include "app/LaunchOptions.h"
#include "platform/DataFolderLock.h"

class World;

class Application {
public:
    Application(LaunchOptions options, std::string argv0);
    // The process exit code: 0 fine, 1 a failure at run time (no display, a failing script
    // line, no font or resources), 2 bad input (an unreadable script, a bad data folder).
    int Run();

private:
    int Prepare();  // -1 when ready, else the exit code
    int RunHeadless(World& world);
    int RunWindowed(World& world);
    void StartGame(World& world);
    bool FontsFound();  // waits for the lookup Prepare() started

    LaunchOptions options_;
    std::string argv0_;
    std::string script_;
    DataFolderLock lock_;  // held for the whole run
    std::future<bool> fonts_;
    bool fontsFound_ = false;
};
