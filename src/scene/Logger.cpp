/*
 * Shows the newest log entries in a fixed set of labels. The log listener just marks the overlay
 * dirty, and Update rewrites the labels when they are visible. The first instance registers itself
 * in StateManager and outlives scene loads.
 */
#include "scene/Logger.h"

#include <algorithm>

#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/World.h"

namespace {
Color ColorOf(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return {255, 214, 102, 255};
        case LogLevel::Error: return {255, 128, 128, 255};
        default: return {235, 240, 248, 255};
    }
}
}  // namespace

void Logger::Awake() {
    if (Logger* other = stateManager->logger.Get(); other && other != this) {
        Node::Destroy(GetNode());
        return;
    }
    stateManager->logger = Handle<Logger>(this);
    if (World::HasCurrent()) World::Current().DontDestroyOnLoad(GetNode());
    // Only mark: lines are logged from anywhere, the labels change in Update.
    Handle<Logger> self(this);
    Log::SetListener([self](const Log::Entry&) {
        if (Logger* l = self.Get()) l->dirty_ = true;
    });
    if (Node* p = panel.Get()) p->SetActive(false);
}

void Logger::OnDestroy() {
    // A duplicate that destroyed itself in Awake also gets here; without this test it would cut
    // off the registered overlay.
    if (stateManager->logger.Get() == this) {
        stateManager->logger = Handle<Logger>();
        Log::SetListener(nullptr);
    }
}

void Logger::Initialize() {
    initialized_ = true;
    dirty_ = true;
}

void Logger::Toggle() {
    visible_ = !visible_;
    if (Node* p = panel.Get()) p->SetActive(visible_);
    if (visible_) Refresh();
}

void Logger::Update() {
    if (Input::GetKeyDown(Key::F12)) Toggle();
    // While hidden, the mark simply stays set; Toggle refreshes on opening.
    if (visible_ && dirty_) Refresh();
}

void Logger::Refresh() {
    dirty_ = false;
    const auto& recent = Log::Recent();
    const size_t shown = std::min(lines.size(), recent.size());
    const size_t blank = lines.size() - shown;
    for (size_t i = 0; i < lines.size(); ++i) {
        TextLabel* label = lines[i].Get();
        if (!label) continue;
        if (i < blank) {
            label->SetText("");
            continue;
        }
        // Entries are aligned to the bottom. With 10 labels and 4 entries, blank is 6 and label 6
        // gets entry 0; with 50 entries, blank is 0 and label 0 gets entry 40.
        const Log::Entry& e = recent[recent.size() - shown + (i - blank)];
        label->SetText(e.text);
        label->SetColor(ColorOf(e.level));
    }
}
