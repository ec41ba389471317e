/*
 * Keeps one button painted in the colour that the state manager holds as figureColor, and on a
 * press sends that colour over the field event bus. Update and the click handler share
 * shownColour_, which spares repainting while the colour is unchanged.
 */
#include "widgets/ButtonChangeColor.h"

#include "drawing/FieldEventManager.h"
#include "model/StateManager.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "widgets/ColorsButtonManager.h"

ButtonChangeColor::ButtonChangeColor() : stateManager(StateManager::GetInstance()) {}

void ButtonChangeColor::Start() {
    if (Button* button = _setColorButton.Get()) button->Bind(this, &ButtonChangeColor::SetColorForButton);
}

// Without an image set in the scene, falls back to the one on the button's own node.
Image* ButtonChangeColor::OwnImage() const {
    Image* own = _ownImage.Get();
    if (!own && _setColorButton) own = _setColorButton->GetNode()->GetComponent<Image>();
    return own;
}

void ButtonChangeColor::Update() {
    const int c = static_cast<int>(stateManager->figureColor);
    ColorsButtonManager* manager = colorsButtonManager.Get();
    // shownColour_ starts at -1, so the first valid colour is always painted. While the manager is
    // missing nothing is recorded, and the next frame tries again.
    if (c == shownColour_ || !manager || c < 0 || static_cast<size_t>(c) >= manager->fulles.size()) return;
    if (Image* own = OwnImage()) own->SetSprite(manager->fulles[static_cast<size_t>(c)]);
    shownColour_ = c;
}

void ButtonChangeColor::SetColorForButton() {
    const ColorIndex colour = stateManager->figureColor;
    const int c = static_cast<int>(colour);
    Log::Info("colorCount: " + std::to_string(c));
    ColorsButtonManager* manager = colorsButtonManager.Get();
    if (manager && c >= 0 && c < kColorCount) {
        if (Image* own = OwnImage()) own->SetSprite(manager->fulles[static_cast<size_t>(c)]);
        shownColour_ = c;
        // All pickers get the outline first and the chosen one is filled after, so just one ends
        // up looking selected.
        for (size_t n = 0; n < _images.size() && n < manager->outlines.size(); ++n)
            if (Image* image = _images[n].Get()) image->SetSprite(manager->outlines[n]);
        if (static_cast<size_t>(c) < _images.size())
            if (Image* image = _images[static_cast<size_t>(c)].Get()) image->SetSprite(manager->fulles[static_cast<size_t>(c)]);
    }
    // Outside the block above, so the colour is sent even when there is no manager to take sprites
    // from.
    FieldEventManager::SendOnChangeColor(colour);
}
