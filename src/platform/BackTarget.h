#pragma once
// Something on screen that the back key (Escape on a desktop) closes: a popup, a dialog, a
// panel, a list, a card. The back key closes the topmost open one (BackKey); with none open it
// does what the screen's back button does.
#include <functional>

#include "platform/Component.h"

class IBackClosable {
public:
    virtual ~IBackClosable() = default;
    virtual bool BackIsOpen() const = 0;
    // Closes it the way its own close control does (with that control's sound and vibration).
    virtual void BackClose() = 0;
};

// A layout's way to make an existing overlay back-closable without touching its component.
class BackTarget : public ComponentT<BackTarget>, public IBackClosable {
public:
    // Open while this returns true; while the node is active in the hierarchy when unset.
    std::function<bool()> isOpen;
    std::function<void()> close;

    bool BackIsOpen() const override;
    void BackClose() override {
        if (close) close();
    }
};
