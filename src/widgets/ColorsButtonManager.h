#pragma once
// Sprite tables of the colour picker and the name of the last pressed colour button. The two
// looks of a colour button: `fulles` marks the selected colour, `outlines` the others.
#include <array>
#include <string>

#include "model/ColorIndex.h"
#include "platform/Component.h"

class ColorsButtonManager : public ComponentT<ColorsButtonManager> {
public:
    // Set in the scene, indexed by ColorIndex.
    std::array<std::string, kColorCount> outlines{};
    std::array<std::string, kColorCount> fulles{};

    // The name before any press: the button the game starts on.
    static constexpr const char* kStartName = "Button_1";
    // Name of the last pressed colour button; kept for the whole run.
    static const std::string& nameClicked() { return nameButton; }
    static void SetNameClicked(std::string name) { nameButton = std::move(name); }
    // Colour of the last pressed button.
    static int colorIndex() { return idFromName(nameClicked()); }
    // The colour digit a button name ends in ("Button_5" -> 5); -1 when it ends in no digit.
    static int idFromName(const std::string& name);

private:
    static inline std::string nameButton = kStartName;
};
