#include "layouts/SceneTable.h"

#include "layouts/DemoLayout.h"
#include "platform/World.h"

namespace {
std::optional<LaunchLevel>& Requested() {
    static std::optional<LaunchLevel> level;
    return level;
}
}  // namespace

void RegisterScenes(World& world) {
    world.RegisterScene(SceneIndex::MainMenu, [](World& w, Node* root) { DemoLayout::Build(w, root); });
    world.RegisterScene(SceneIndex::LevelSelection,
                        [](World& w, Node* root) { DemoLayout::BuildPlaceholder(w, root, "Level selection"); });
    world.RegisterScene(SceneIndex::GameField, [](World& w, Node* root) {
        std::string title = "Game field";
        if (const auto& level = RequestedLevel()) title += " — " + level->difficulty + " " + std::to_string(level->number);
        DemoLayout::BuildPlaceholder(w, root, title);
    });
    world.RegisterScene(SceneIndex::Collection,
                        [](World& w, Node* root) { DemoLayout::BuildPlaceholder(w, root, "Collection"); });
}

void OpenLevelAtStart(World& world, const std::string& difficulty, int number) {
    Requested() = LaunchLevel{difficulty, number};
    // Deferred to the end of the first frame, so the first scene's start-up runs as usual.
    world.LoadScene(SceneIndex::GameField);
}

const std::optional<LaunchLevel>& RequestedLevel() { return Requested(); }
