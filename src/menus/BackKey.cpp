/*
 * On a Back press, closes the topmost open IBackClosable component or, if there is none, runs the
 * screen's own back action.
 */
#include "menus/BackKey.h"

#include "platform/BackTarget.h"
#include "platform/Input.h"
#include "platform/Node.h"
#include "platform/World.h"

void BackKey::Update() {
    if (Input::GetKeyDown(Key::Back)) Press();
}

bool BackKey::Press() {
    IBackClosable* top = nullptr;
    World::Current().VisitTopmostFirst([&](Node* n) {
        for (auto& c : n->Components()) {
            auto* b = dynamic_cast<IBackClosable*>(c.get());
            if (b && c->Enabled() && b->BackIsOpen()) {
                top = b;
                return true;
            }
        }
        return false;
    });
    // Closing waits until the visit has ended, so BackClose can change the node tree without
    // disturbing the walk.
    if (top) {
        top->BackClose();
        return true;
    }
    if (!screenBack) return false;
    auto back = screenBack;  // it may load another scene
    back();
    return true;
}
