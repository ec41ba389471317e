#pragma once
// Small helpers the scene layouts use to put UI together: rectangles anchored in their parent,
// labels, images and buttons, all in canvas units. Layouts only; components never build UI.
#include <functional>
#include <string>

#include "drawing/Palette.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/Node.h"
#include "platform/TextLabel.h"

namespace ui {

// Anchor points of the parent's rectangle.
inline constexpr Vector2 kCenter{0.5f, 0.5f};
inline constexpr Vector2 kTop{0.5f, 1.0f};
inline constexpr Vector2 kBottom{0.5f, 0.0f};
inline constexpr Vector2 kLeft{0.0f, 0.5f};
inline constexpr Vector2 kRight{1.0f, 0.5f};
inline constexpr Vector2 kTopLeft{0.0f, 1.0f};
inline constexpr Vector2 kTopRight{1.0f, 1.0f};
inline constexpr Vector2 kBottomLeft{0.0f, 0.0f};
inline constexpr Vector2 kBottomRight{1.0f, 0.0f};

// A palette colour (drawing/Palette.h) as a UI colour with alpha `a`.
inline constexpr Color ToColor(PaletteColor c, unsigned char a = 255) { return Color{c.r, c.g, c.b, a}; }

// A node with a rectangle of `size`, its centre at `pos` from the `anchor` point of the parent.
Node* Rect(Node* parent, const std::string& name, Vector2 size, Vector2 anchor = kCenter, Vector2 pos = {});
// A rectangle that fills its parent (stretches with it when the layout re-fits it).
Node* Fill(Node* parent, const std::string& name);
// A plain filled (optionally rounded) rectangle.
Image* Panel(Node* parent, const std::string& name, Vector2 size, Color color, Vector2 anchor = kCenter,
             Vector2 pos = {}, float cornerRadius = 0);
Image* Sprite(Node* parent, const std::string& name, const std::string& sprite, Vector2 size,
              Vector2 anchor = kCenter, Vector2 pos = {}, Color tint = Color::White());
TextLabel* Text(Node* parent, const std::string& name, const std::string& text, float fontSize, Vector2 size,
                Vector2 anchor = kCenter, Vector2 pos = {}, Color color = {40, 44, 52, 255},
                TextAlign align = TextAlign::Center);
// A button with a background sprite (or a plain rounded panel when sprite is empty) and an
// optional caption; the node carries the name scripts click.
Button* MakeButton(Node* parent, const std::string& name, Vector2 size, Vector2 anchor, Vector2 pos,
                   const std::string& sprite, std::function<void()> onClick, const std::string& caption = "",
                   float fontSize = 40, Color fill = {255, 255, 255, 255}, Color textColor = {40, 44, 52, 255});
// The caption label of a button made by MakeButton (or nullptr).
TextLabel* CaptionOf(Node* button);

}  // namespace ui
