#pragma once
// Marker of popups.
class IPopup {
public:
    virtual ~IPopup() = default;
};
