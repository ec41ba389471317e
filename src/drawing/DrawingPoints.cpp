#include "drawing/DrawingPoints.h"

void DrawingPoints::TakeImage() {
    if (!pointImage)
        if (Node* marker = pointPrefab.Get()) pointImage = marker->GetComponent<Image>();
}

void DrawingPoints::SetColor(ColorIndex colorIndex) {
    // The drawing engine may colour the marker before this component has started.
    TakeImage();
    if (Image* image = pointImage.Get()) image->SetSprite(GetSprite(colorIndex));
}

const std::string& DrawingPoints::GetSprite(ColorIndex colorIndex) const {
    static const std::string none;
    size_t i = static_cast<size_t>(colorIndex);
    return i < points.size() ? points[i] : none;
}
