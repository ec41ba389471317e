#pragma once
// Opens the info popup with the right message; the drawing engine calls it.
class IPopupAction {
public:
    virtual ~IPopupAction() = default;
    virtual void WrongColorShow() = 0;
    virtual void WrongCoordinates() = 0;
    virtual void Generate() = 0;
};
