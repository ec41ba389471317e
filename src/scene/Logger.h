#pragma once
// The developer log overlay: an on-screen panel with the latest log lines, toggled with F12.
// It survives scene loads and registers itself in StateManager::logger (the first one stays;
// a later one removes itself). The game scene initialises it once it has found it.
#include <vector>

#include "model/StateManager.h"
#include "platform/Component.h"
#include "platform/LifeToken.h"
#include "platform/Node.h"
#include "platform/TextLabel.h"

class Logger : public ComponentT<Logger> {
public:
    // Set by the overlay's layout.
    NodeHandle panel;                    // hidden until F12
    std::vector<Handle<TextLabel>> lines;  // top to bottom; the newest line is the last
    StateManager* stateManager = StateManager::GetInstance();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Called by the game scene once it has the overlay.
    void Initialize();
    void Toggle();
    bool Visible() const { return visible_; }
    bool Initialized() const { return initialized_; }

private:
    void Refresh();
    bool visible_ = false;
    bool initialized_ = false;
    bool dirty_ = true;
};
