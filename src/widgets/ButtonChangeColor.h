#pragma once
// The set-colour button: one press selects the colour the figure being drawn needs. Silent (no
// sound, no vibration) and it leaves the last pressed colour button's name alone.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/LifeToken.h"

class Button;
class ColorsButtonManager;
class Image;
class StateManager;

class ButtonChangeColor : public ComponentT<ButtonChangeColor> {
public:
    ButtonChangeColor();

    // Set in the scene.
    Handle<Button> _setColorButton;         // this button itself
    Handle<Image> _ownImage;                // the image on it that shows the colour
    std::string _colorSprite;               // not read
    Handle<ColorsButtonManager> colorsButtonManager;
    std::vector<Handle<Image>> _images;           // the seven colour buttons' images, in ColorIndex order
    StateManager* stateManager = nullptr;

    // Click handler; attached to _setColorButton when this component starts.
    void SetColorForButton();

    void Start() override;
    // Keeps the button's image on the colour of the figure being drawn, so it shows what a press picks.
    void Update() override;

private:
    Image* OwnImage() const;
    int shownColour_ = -1;
};
