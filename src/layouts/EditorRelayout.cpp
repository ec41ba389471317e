#include "layouts/EditorRelayout.h"

#include <algorithm>

#include "layouts/MenuScreenParts.h"
#include "platform/World.h"

EditorRelayout::Metrics EditorRelayout::For(float canvasHeight) {
    Metrics m;
    // Tall screens: the rows keep their roomy gaps under a full field.
    float colours = 95, buttons = 215, status = 315, statusHeight = 80, bottom = 16;
    if (canvasHeight - m.fieldTop - kFullSide < status + statusHeight / 2 + bottom) {
        // Short ones: the rows close up (the colours stay clear of the axis numbers under the
        // grid), and the field takes what is left.
        m.fieldTop = 290;
        colours = 88, buttons = 194, status = 278, statusHeight = 56, bottom = 8;
    }
    const float below = status + statusHeight / 2 + bottom;
    m.side = std::clamp(canvasHeight - m.fieldTop - below, 280.0f, kFullSide);
    const float fieldBottom = m.fieldTop + m.side;
    m.coloursY = fieldBottom + colours;
    m.buttonsY = fieldBottom + buttons;
    m.statusY = fieldBottom + status;
    m.statusHeight = statusHeight;
    return m;
}

void EditorRelayout::Update() {
    const Vector2 screen = World::Current().ScreenSize();
    if (screen == laidOutFor) return;
    laidOutFor = screen;
    Relayout();
}

void EditorRelayout::Relayout() {
    const Metrics m = For(menu_parts::CanvasHeight(World::Current()));
    const float scale = m.side / kFullSide;
    if (Node* f = field.Get()) {
        const bool rescaled = f->LocalScale().x != scale;
        f->SetLocalScale({scale, scale, 1});
        f->SetLocalPosition({0, -m.fieldTop - m.side / 2, 0});
        if (PictureEditor* e = editor.Get(); e && rescaled) e->Rescaled();
    }
    if (Node* c = colours.Get()) c->SetLocalPosition({0, -m.coloursY, 0});
    if (Node* a = actions.Get()) a->SetLocalPosition({0, -m.buttonsY, 0});
    if (Node* s = status.Get()) {
        s->SetLocalPosition({0, -m.statusY, 0});
        s->SetSize({s->Size().x, m.statusHeight});
    }
}
