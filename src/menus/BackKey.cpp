#include "menus/BackKey.h"

#include "platform/Input.h"

void BackKey::Update() {
    if (Input::GetKeyDown(Key::Back)) Press();
}

bool BackKey::Press() {
    auto list = handlers;  // a handler may load another scene
    for (auto& h : list)
        if (h && h()) return true;
    return false;
}
