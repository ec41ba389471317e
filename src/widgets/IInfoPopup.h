#pragma once
// A popup with several prepared messages, one visible at a time.
#include "widgets/IPopup.h"

class IInfoPopup : public IPopup {
public:
    virtual void SelectDescription(int index) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool Ishowing() const = 0;
};
