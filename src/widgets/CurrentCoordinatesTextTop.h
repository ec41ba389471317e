#pragma once
// Holds the labels of a coordinate caption at the top of the field. It does nothing itself:
// its start and ShowTextCoordinates() are empty; the layout keeps it for the references.
// (The class name starts with the Cyrillic capital Es, U+0421.)
#include <string>

#include "platform/Component.h"
#include "platform/LifeToken.h"
#include "platform/TextLabel.h"

class СurrentCoordinatesTextTop : public ComponentT<СurrentCoordinatesTextTop> {
public:
    Handle<TextLabel> _text;
    Handle<TextLabel> _currentCoordainates;
    Handle<TextLabel> _coorinatesA;
    Handle<TextLabel> _coorinatesB;
    std::string _textNeedInputCoordinates = "Please input this coordinates";
    std::string combinedText;

    void Start() override;
    void ShowTextCoordinates();
};
