/*
 * Start paints the stored colour as selected; a press then gives its feedback, resets the picker's
 * images to outlines, reads the colour from the button node's name, sends it on the field event
 * bus and fills its image. Images are reached two ways, through the set-colour button's list and
 * through the panel's children, and a missing link skips that repaint.
 */
#include "widgets/ColorsAction.h"

#include "audio/IVibrationService.h"
#include "audio/SoundPlayer.h"
#include "drawing/FieldEventManager.h"
#include "model/StateManager.h"
#include "platform/Container.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "widgets/ButtonChangeColor.h"
#include "widgets/ColorsButtonManager.h"

ColorsAction::ColorsAction() : stateManager(StateManager::GetInstance()) {}

void ColorsAction::Construct(std::shared_ptr<IVibrationService> vibrationService) {
    _vibrationService = std::move(vibrationService);
}

void ColorsAction::InjectFrom(Container& container) { Construct(container.Resolve<IVibrationService>()); }

void ColorsAction::Start() {
    soundPlayer = stateManager->soundPlayer;
    firstRuning = false;
    ColorsButtonManager* manager = colorsButtonManager.Get();
    const int selected = static_cast<int>(stateManager->colorIndex);
    if (manager && selected >= 0 && selected < kColorCount)
        SetPanelImage(selected, manager->fulles[static_cast<size_t>(selected)]);
}

// Does nothing when the panel, the child or its image is missing.
void ColorsAction::SetPanelImage(int index, const std::string& sprite) {
    Node* panel = colorsPanel.Get();
    Node* child = panel ? panel->Child(static_cast<size_t>(index)) : nullptr;
    if (Image* image = child ? child->GetComponent<Image>() : nullptr) image->SetSprite(sprite);
}

void ColorsAction::ColorButtonClick() {
    if (SoundPlayer* player = soundPlayer.Get()) player->Play(Sound::buttonClick, stateManager->menuSound());
    if (_vibrationService) _vibrationService->ShortVibrate();

    ColorsButtonManager* manager = colorsButtonManager.Get();
    // Without the sprite tables the press ends here: click and vibration are given, but no colour
    // is sent.
    if (!manager) return;
    // Once after Start, on this button's first press, the panel's first image is reset to its
    // outline. It precedes the fill below, so a first press on colour 0 still ends filled.
    if (!firstRuning) {
        SetPanelImage(0, manager->outlines[0]);
        firstRuning = true;
    }
    if (ButtonChangeColor* setColor = buttonChangeColor.Get()) {
        for (size_t n = 0; n < setColor->_images.size() && n < manager->outlines.size(); ++n)
            if (Image* image = setColor->_images[n].Get()) image->SetSprite(manager->outlines[n]);
    }
    const std::string& name = GetNode()->Name();
    const int colour = ColorsButtonManager::idFromName(name);
    // The digit can be valid and still name no colour: "Button_9" gives 9, beyond the seven
    // colours, and must not index the tables.
    if (colour < 0 || colour >= kColorCount) {
        // A button whose name ends in no colour digit cannot say which colour it is.
        Log::Error("Colour button without a colour digit: " + name);
        return;
    }
    FieldEventManager::SendOnChangeColor(static_cast<ColorIndex>(colour));
    SetPanelImage(colour, manager->fulles[static_cast<size_t>(colour)]);
    // Reached only by a name that gave a valid colour, so a rejected button leaves the stored name
    // alone.
    ColorsButtonManager::SetNameClicked(name);
}
