#pragma once
// The size a picture file declares, read from its header before anything is decoded: a sprite
// that declares 30000 x 30000 would take gigabytes once rasterized. Used by the SDL backend's
// sprite loading.
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

class ImageHeader {
public:
    struct Size {
        double width = 0;
        double height = 0;
    };
    // Larger than any sprite or banner drawn on a screen.
    static constexpr double kMaxSide = 4096;

    // The root <svg> element's width and height (in CSS pixels: px, pt, mm, cm, in, pc, or no
    // unit), or its viewBox when they are missing or relative. Nothing when neither is there.
    static std::optional<Size> Svg(std::string_view text);
    // The pixels an SVG side of `length` gets when rasterized at its natural size (rounded up,
    // as SDL_image does).
    static int SvgPixels(double length) { return static_cast<int>(std::ceil(length)); }
    // A PNG's IHDR width and height; nothing when the bytes are not a PNG.
    static std::optional<Size> Png(std::string_view bytes);
    // Nothing when the picture may be decoded, else the reason ("declares 30000 x 30000 pixels").
    static std::optional<std::string> Refusal(const std::optional<Size>& size);
};
