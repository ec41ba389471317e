#pragma once
// An image drawn in its node's rectangle: an SVG sprite (a path under resources/sprites, without
// extension) tinted by a colour, or a plain filled rectangle when there is no sprite.
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

class Image : public ComponentT<Image> {
public:
    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string sprite);
    Color GetColor() const { return color_; }
    void SetColor(Color c);
    bool preserveAspect = true;
    float cornerRadius = 0;     // plain rectangles only, in the node's units
    int sortingOrder = 0;       // world-space images only
    bool raycastTarget = false; // an image that catches the pointer (like a panel)

private:
    std::string sprite_;
    Color color_{255, 255, 255, 255};
};
