#pragma once
// One colour button of the colour picker. A press plays the click, gives a short vibration,
// shows this colour as selected and every other as not, and announces the colour on the field
// event bus (the drawing engine stores it as the selected colour).
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Injectable.h"
#include "platform/LifeToken.h"

class ButtonChangeColor;
class ColorsButtonManager;
class IVibrationService;
class Node;
class SoundPlayer;
class StateManager;

class ColorsAction : public ComponentT<ColorsAction>, public IInjectable {
public:
    ColorsAction();

    // Set in the scene.
    Handle<ButtonChangeColor> buttonChangeColor;
    Handle<ColorsButtonManager> colorsButtonManager;
    Handle<Node> colorsPanel;  // its children are the seven colour buttons, in ColorIndex order
    std::string outline;          // not read
    std::string full;             // not read

    StateManager* stateManager = nullptr;
    Handle<SoundPlayer> soundPlayer;
    bool firstRuning = false;
    std::shared_ptr<IVibrationService> _vibrationService;

    void Construct(std::shared_ptr<IVibrationService> vibrationService);
    void InjectFrom(Container& container) override;

    // Click handler of the colour button (bound by the layout).
    void ColorButtonClick();

    void Start() override;

private:
    void SetPanelImage(int index, const std::string& sprite);
};
