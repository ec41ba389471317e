/*
 * Turns the parsed launch options into a finished run and its exit code. Prepare applies the
 * options and checks what the game needs, then one of two loops, headless or windowed, starts the
 * game through StartGame and plays either the script or an ordinary session. The font search begun
 * in Prepare runs on its own thread, and both loops collect its answer through FontsFound before
 * the first scene loads. The order matters at the end too: the World is gone before the services
 * shut down.
 */
#include "app/Application.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <future>

#include "app/ScriptRunner.h"
#include "layouts/SceneTable.h"
#include "localization/LanguagesLoader.h"
#include "model/Difficulties.h"
#include "model/StateManager.h"
#include "platform/EspeakSpeechEngine.h"
#include "platform/LocalizationService.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Resources.h"
#include "platform/World.h"
#include "platform/headless/HeadlessLoop.h"
#include "platform/sdl/FontLocator.h"
#include "platform/sdl/SdlDevices.h"
#include "platform/sdl/WindowLoop.h"
#include "services/ServiceWiring.h"
#include "speech/Narrator.h"

namespace fs = std::filesystem;

namespace {
constexpr int kSmokeFrames = 120;  // a headless run without a script: two seconds of game time

// Prints one line to stderr and hands the code back, so a failing check can report and return in a
// single statement.
int Say(int code, const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    return code;
}
}  // namespace

Application::Application(LaunchOptions options, std::string argv0) : options_(std::move(options)), argv0_(std::move(argv0)) {}

// Each check that fails ends the run before a world or window exists.
int Application::Prepare() {
    Log::SetVerbose(options_.verbose);
    if (!options_.logPath.empty() && !Log::OpenFile(options_.logPath))
        return Say(2, "gridpaper: cannot open the log file '" + options_.logPath + "'");
    if (!options_.dataDir.empty()) {
        // The error from creating the folder is ignored because the next test decides: a folder
        // that already exists passes, while a plain file at that path ends with code 2.
        std::error_code ec;
        fs::create_directories(options_.dataDir, ec);
        if (!fs::is_directory(options_.dataDir, ec))
            return Say(2, "gridpaper: cannot use the data folder '" + options_.dataDir + "'");
        Device::SetPersistentDataPath(options_.dataDir);
        Preferences::Reload();
    }
    // Before anything in the folder is read: a second copy would later write its own memory
    // over the first one's save.
    {
        const std::string folder = Device::PersistentDataPath();
        std::string error;
        // A folder held by another copy ends the run with 0, as a normal outcome told on stdout. A
        // lock that merely failed is logged and the game goes on without it.
        switch (lock_.Acquire(folder, &error)) {
            case DataFolderLock::Result::HeldByAnother:
                std::printf("gridpaper is already running with the data folder '%s'\n", folder.c_str());
                return 0;
            case DataFolderLock::Result::Failed: Log::Warning("Data folder not locked: " + error); break;
            case DataFolderLock::Result::Acquired: break;
        }
    }
    if (!options_.systemLanguage.empty()) Device::SetSystemLanguage(options_.systemLanguage);
    Device::SetReachabilityOverride(options_.reachability);

    // GRIDPAPER_RESOURCES points an installed or test build at another resource folder.
    if (const char* env = std::getenv("GRIDPAPER_RESOURCES"); env && *env) {
        // A variable that is set but names a missing folder stops the run instead of falling back
        // to the search. An empty value counts as unset.
        if (!Resources::SetRoot(env)) return Say(1, std::string("gridpaper: the resources folder '") + env + "' does not exist");
    } else if (!Resources::Locate(argv0_)) {
        return Say(1, "gridpaper: resources folder not found (looked next to the binary and in " GRIDPAPER_INSTALL_RESOURCES ")");
    }
    if (Difficulties::All().empty()) return Say(1, "gridpaper: no difficulties: " + Difficulties::Error());
    if (options_.level) {
        // Level 3 of Easy is looked for as PointSourceJsons/Easy/gc_level3.json, so this has to
        // come after the resource root is chosen.
        std::string file = "PointSourceJsons/" + options_.level->difficulty + "/gc_level" + std::to_string(options_.level->number) + ".json";
        std::error_code ec;
        if (!fs::is_regular_file(Resources::FullPath(file), ec))
            return Say(2, "gridpaper: there is no level " + options_.level->difficulty + " " +
                              std::to_string(options_.level->number) + " (" + Resources::FullPath(file) + " is missing)");
    }
    if (!options_.scriptPath.empty()) {
        std::string error;
        auto text = ScriptRunner::ReadFile(options_.scriptPath, &error);
        if (!text) return Say(2, "gridpaper: " + error);
        script_ = std::move(*text);
    }
    // The texts are read beside the window's start-up too, so they are ready by the first frame.
    LocalizationService::Instance().Initialize();
    // Looked up beside the window's start-up (both take several milliseconds); FontsFound()
    // waits for the answer before anything is drawn.
    fonts_ = std::async(std::launch::async, [] { return FontLocator::Find().has_value(); });
    return -1;
}

bool Application::FontsFound() {
    // get() empties the future, so a second call skips it and returns the stored answer.
    if (fonts_.valid()) fontsFound_ = fonts_.get();
    return fontsFound_;
}

// Services and scenes have to be in place before the first scene loads. A level asked for on the
// command line is opened on top of the main menu, once that is loaded.
void Application::StartGame(World& world) {
    InstallServices(world);
    RegisterScenes(world);
    world.LoadSceneNow(SceneIndex::MainMenu);
    if (options_.level) OpenLevelAtStart(world, options_.level->difficulty, options_.level->number);
}

int Application::RunHeadless(World& world) {
    Device::SetHeadless(true);
    std::string error;
    if (!FontsFound()) return Say(1, FontLocator::MissingMessage());
    auto loop = HeadlessLoop::Create(world, options_.size, &error);
    if (!loop) return Say(1, "gridpaper: " + error);
    StartGame(world);
    // The path is tested along with the text, so an empty script file still counts as a script and
    // does not start the smoke run.
    if (script_.empty() && options_.scriptPath.empty()) {
        loop->RunFrames(kSmokeFrames);
        return 0;
    }
    ScriptHost host;
    host.world = &world;
    host.step = [&](const std::vector<InputEvent>& input) { loop->Step(input); };
    host.screenshot = [&](const std::string& path) { return loop->Screenshot(path); };
    host.resize = [&](Vector2 size, std::string* error) { return loop->Resize(size, error); };
    ScriptResult r = ScriptRunner::Run(script_, host);
    if (!r.ok) return Say(1, r.Describe());
    return 0;
}

int Application::RunWindowed(World& world) {
    WindowLoop window;
    std::string error;
    // Anything but the two known words, including no option at all, leaves the choice automatic.
    auto choice = options_.renderer == "software"      ? WindowLoop::RendererChoice::Software
                  : options_.renderer == "accelerated" ? WindowLoop::RendererChoice::Accelerated
                                                       : WindowLoop::RendererChoice::Automatic;
    if (!window.Open(options_.size, "Gridpaper", &error, choice)) {
        // The detailed reason goes to the log; the terminal gets the general message about a
        // missing display.
        Log::Info(error);
        return Say(1, WindowLoop::NoDisplayMessage());
    }
    // Tested before the devices are installed, so this early return has nothing to uninstall.
    if (!FontsFound()) return Say(1, FontLocator::MissingMessage());
    const SdlDevices::Hooks devices = SdlDevices::Install();
    // The voice needs a device to be heard; without one it never synthesizes.
    if (devices.soundAvailable) Narrator::Install(std::make_shared<Narrator>(std::make_shared<EspeakSpeechEngine>()));
    std::string title = "Gridpaper";
    window.onFrame = [tick = devices.everyFrame, &window, &title] {
        tick();
        // The game's name is a word of the chosen language; a child who reads only Cyrillic reads it too.
        // Looked up quietly: the tables load during the first frames.
        const auto& langs = LanguagesLoader::GetInstance()->Langs();
        const auto pos = static_cast<size_t>(StateManager::GetInstance()->language);
        // While the tables are still empty any position is out of range, and the window keeps its
        // present title.
        if (pos >= langs.size()) return;
        const auto it = langs[pos].find(std::string(WordKey(Words::gameName)));
        // The title is set only when the word differs from the one shown. The assignment inside
        // the call remembers it, so later frames do nothing until the language changes.
        if (it != langs[pos].end() && !it->second.empty() && it->second != title) window.SetTitle(title = it->second);
    };
    window.secondsUntilDue = devices.secondsUntilDue;
    window.onPress = devices.onPress;
    // The world gets the size the window really has before the first scene is loaded, which may
    // differ from the size asked for.
    world.SetScreenSize(window.ViewSize());
    StartGame(world);

    int code = 0;
    if (script_.empty() && options_.scriptPath.empty()) {
        code = window.Run(world);
    } else {
        ScriptHost host;
        host.world = &world;
        host.step = [&](const std::vector<InputEvent>& input) { window.Step(world, input); };
        host.screenshot = [&](const std::string& path) { return window.Screenshot(world, path); };
        host.resize = [&](Vector2 size, std::string*) {
            window.Resize(size);
            window.Step(world, {});  // the window's resize event arrives with the next frame
            return true;
        };
        ScriptResult r = ScriptRunner::Run(script_, host);
        // A failing script only sets the code, so the devices below are still closed.
        if (!r.ok) code = Say(1, r.Describe());
    }
    // SDL's devices close before the window and SDL itself go.
    Narrator::Install(nullptr);
    SdlDevices::Uninstall();
    return code;
}

int Application::Run() {
    if (int code = Prepare(); code >= 0) return code;
    int code = 0;
    {
        // The inner scope destroys the world, and with it the loop's last user, before
        // ShutdownServices is called.
        World world;
        code = options_.headless ? RunHeadless(world) : RunWindowed(world);
    }
    ShutdownServices();
    return code;
}
