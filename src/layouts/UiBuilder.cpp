/*
 * Turns sizes, anchors and offsets into nodes with images, labels and buttons, so a layout can
 * place an element in one call. Panel, Sprite, Text and MakeButton place their node through Rect
 * and then add components to it, while Fill takes its size from the parent. CaptionOf finds a
 * button's label again by the child name that MakeButton gives it, so the two names must stay the
 * same.
 */
#include "layouts/UiBuilder.h"

#include <algorithm>

namespace ui {

Node* Rect(Node* parent, const std::string& name, Vector2 size, Vector2 anchor, Vector2 pos) {
    Node* n = parent->AddChild(name);
    n->SetSize(size);
    n->SetAnchor(anchor);
    n->SetLocalPosition({pos.x, pos.y, 0});
    return n;
}

Node* Fill(Node* parent, const std::string& name) {
    Node* n = parent->AddChild(name);
    // A parent without a rectangle has no size to copy, so 768 by 1366 is used instead.
    n->SetSize(parent->HasRect() ? parent->Size() : Vector2{768, 1366});
    return n;
}

Image* Panel(Node* parent, const std::string& name, Vector2 size, Color color, Vector2 anchor, Vector2 pos,
             float cornerRadius) {
    Node* n = Rect(parent, name, size, anchor, pos);
    auto* img = n->AddComponent<Image>();
    img->SetColor(color);
    img->cornerRadius = cornerRadius;
    return img;
}

Image* Sprite(Node* parent, const std::string& name, const std::string& sprite, Vector2 size, Vector2 anchor,
              Vector2 pos, Color tint) {
    Node* n = Rect(parent, name, size, anchor, pos);
    auto* img = n->AddComponent<Image>();
    img->SetSprite(sprite);
    img->SetColor(tint);
    return img;
}

TextLabel* Text(Node* parent, const std::string& name, const std::string& text, float fontSize, Vector2 size,
                Vector2 anchor, Vector2 pos, Color color, TextAlign align) {
    Node* n = Rect(parent, name, size, anchor, pos);
    auto* t = n->AddComponent<TextLabel>();
    t->SetText(text);
    t->SetFontSize(fontSize);
    t->SetColor(color);
    t->align = align;
    return t;
}

Button* MakeButton(Node* parent, const std::string& name, Vector2 size, Vector2 anchor, Vector2 pos,
                   const std::string& sprite, std::function<void()> onClick, const std::string& caption,
                   float fontSize, Color fill, Color textColor) {
    Node* n = Rect(parent, name, size, anchor, pos);
    auto* bg = n->AddComponent<Image>();
    if (sprite.empty()) {
        bg->SetColor(fill);
        // The radius follows the shorter side: a 540 by 140 button gets 140 * 0.25 = 35.
        bg->cornerRadius = std::min(size.x, size.y) * 0.25f;
    } else {
        bg->SetSprite(sprite);
        // With a sprite, fill acts as its tint, as in Sprite.
        bg->SetColor(fill);
    }
    auto* b = n->AddComponent<Button>();
    b->onClick = std::move(onClick);
    // An empty caption makes no child, so CaptionOf gives null for that button. The label gets 90%
    // of each side: 468 by 135 in a 520 by 150 button.
    if (!caption.empty()) Text(n, "Caption", caption, fontSize, {size.x * 0.9f, size.y * 0.9f}, kCenter, {}, textColor);
    return b;
}

TextLabel* CaptionOf(Node* button) {
    Node* c = button ? button->FindChild("Caption") : nullptr;
    return c ? c->GetComponent<TextLabel>() : nullptr;
}

}  // namespace ui
