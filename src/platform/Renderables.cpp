/*
 * Setters for text, images and lines, and the press handling of buttons. Text and image setters
 * raise the change counter only when the value differs, so repeating a value costs no redraw; line
 * setters raise it on each accepted call. A button follows the pointer from press to release and
 * clicks only if it ends inside.
 */
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/LineRenderer.h"
#include "platform/Node.h"
#include "platform/TextLabel.h"

void TextLabel::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Node::MarkDirty();
}
void TextLabel::SetFontSize(float size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    Node::MarkDirty();
}
void TextLabel::SetCaret(int byteIndex) {
    // All negative indexes become -1, so going from -1 to -5 is no change.
    if (byteIndex < 0) byteIndex = -1;
    if (byteIndex == caret_) return;
    caret_ = byteIndex;
    Node::MarkDirty();
}
void TextLabel::SetColor(Color c) {
    if (c == color_) return;
    color_ = c;
    Node::MarkDirty();
}

void Image::SetSprite(std::string sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    Node::MarkDirty();
}
void Image::SetColor(Color c) {
    if (c == color_) return;
    color_ = c;
    Node::MarkDirty();
}

void LineRenderer::SetPositionCount(int n) {
    points_.resize(n < 0 ? 0 : static_cast<size_t>(n));
    Node::MarkDirty();
}
void LineRenderer::SetPosition(int index, Vector3 p) {
    if (index < 0) return;
    // Setting index 5 of a two-point line grows it to six points, with default points in between.
    if (static_cast<size_t>(index) >= points_.size()) points_.resize(index + 1);
    points_[index] = p;
    Node::MarkDirty();
}
Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && static_cast<size_t>(index) < points_.size() ? points_[index] : Vector3{};
}
void LineRenderer::SetPositions(std::vector<Vector3> points) {
    points_ = std::move(points);
    Node::MarkDirty();
}
void LineRenderer::SetMaterial(const Material& m) {
    material_ = m;
    Node::MarkDirty();
}

void Button::OnPointerDown(const PointerEventData&) {
    pressed_ = true;
    inside_ = true;
    if (pressAnimation && GetNode()) GetNode()->SetLocalScale(GetNode()->LocalScale() * 0.94f);
}
void Button::OnDrag(const PointerEventData& e) {
    // Without a rectangle, inside_ stays true from the press, so the release counts as inside.
    if (GetNode() && GetNode()->HasRect()) inside_ = GetNode()->WorldRect().Contains(e.position);
}
void Button::OnPointerUp(const PointerEventData& e) {
    // A release without a press must not enlarge the node.
    if (!pressed_) return;
    pressed_ = false;
    // Multiplies back instead of restoring a saved scale: 1 becomes 0.94, then about 1 again.
    if (pressAnimation && GetNode()) GetNode()->SetLocalScale(GetNode()->LocalScale() * (1 / 0.94f));
    if (GetNode() && GetNode()->HasRect()) inside_ = GetNode()->WorldRect().Contains(e.position);
    if (inside_ && interactable) Click();
}
void Button::Click() {
    if (onClick) {
        auto fn = onClick;  // the handler may replace onClick or destroy the button
        fn();
    }
}
