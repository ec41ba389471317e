#pragma once
// The point marker that follows the player's taps, in the selected colour. Its copies stay on
// accepted points (made by the drawing engine through FieldManager::CloneV2).
#include <string>
#include <vector>

#include "model/ColorIndex.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Node.h"

class DrawingPoints : public ComponentT<DrawingPoints> {
public:
    std::vector<std::string> points;  // marker sprite per ColorIndex
    NodeHandle pointPrefab;           // the marker; an Image on it shows the colour
    Handle<Image> pointImage;

    void Start() override { TakeImage(); }
    void SetColor(ColorIndex colorIndex);
    const std::string& GetSprite(ColorIndex colorIndex) const;

private:
    void TakeImage();
};
