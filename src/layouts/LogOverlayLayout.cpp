/*
 * Builds the log panel once and returns its Logger; later calls get the instance found through
 * StateManager. The node tree is put together while inactive and switched on as the last step.
 */
#include "layouts/LogOverlayLayout.h"

#include "layouts/UiBuilder.h"
#include "model/StateManager.h"
#include "platform/Canvas.h"
#include "platform/World.h"
#include "scene/Logger.h"

namespace log_overlay {
namespace {
constexpr int kLines = 22;
constexpr float kLineHeight = 44;
constexpr float kFontSize = 30;
constexpr int kSortingOrder = 5000;  // above every screen and the ad card
}  // namespace

Logger* EnsureLogOverlay(World& world) {
    StateManager* state = StateManager::GetInstance();
    if (Logger* existing = state->logger.Get()) return existing;

    // Built inactive so the Logger has its labels before it wakes.
    Node* root = world.PersistentRoot()->AddChild("LogOverlay");
    root->SetActive(false);
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = kSortingOrder;
    canvas->Fit(world.ScreenSize());
    // 22 lines of 44 units plus 12 of padding above and below make 992.
    const float height = kLines * kLineHeight + 24;
    Image* panel = ui::Panel(root, "LogPanel", {752, height}, {16, 20, 28, 200}, ui::kBottom, {0, height / 2 + 8}, 12);
    auto* logger = root->AddComponent<Logger>();
    logger->panel = panel->GetNode();
    for (int i = 0; i < kLines; ++i) {
        TextLabel* line = ui::Text(panel->GetNode(), "Line" + std::to_string(i), "", kFontSize, {724, kLineHeight},
                                   ui::kTop, {0, -12 - kLineHeight * (i + 0.5f)}, {235, 240, 248, 255}, TextAlign::Left);
        line->shrinkToFit = true;
        // Added from top to bottom, so index 0 is the top line.
        logger->lines.emplace_back(line);
    }
    root->SetActive(true);
    return logger;
}

}  // namespace log_overlay
