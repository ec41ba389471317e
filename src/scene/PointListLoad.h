#pragma once
// Fills the point list, the written form of the dictation: one item per line of the picture, in
// drawing order, showing the line's two ends (e.g. A(3; 4) and B(3; 7)) beside a swatch of its
// colour. After every counted line it marks the drawn lines, the line being drawn and the lines
// to come. The game scene clears and refills it at every level start.
#include <array>
#include <string>
#include <vector>

#include "model/ColorIndex.h"
#include "model/StateManager.h"
#include "platform/Component.h"
#include "platform/Node.h"

class PointListLoad : public ComponentT<PointListLoad> {
public:
    // Set in the scene. The item template's children, by position: 0 holds the first end's
    // label as its child 0; 1 is the swatch image, whose child 0 is the drawn marker and child 1
    // the pending marker; 2 holds the second end's label as its child 0.
    NodeHandle pointList;
    NodeHandle pointListItem;
    std::array<std::string, kColorCount> sprites{};  // swatches in ColorIndex order
    // Vertical spacing of the items inside pointList, canvas units.
    float itemSpacing = 8;
    float padding = 12;

    std::vector<NodeHandle> items;
    StateManager* stateManager = StateManager::GetInstance();

    void Start() override;
    void OnDestroy() override;

    void Clear();
    void Load();
    void ListFill();
    void ListUpdate();

    // "A(3; 4)": whole numbers, a minus sign when negative.
    static std::string PointLabel(const std::string& name, Vector2 point);
};
