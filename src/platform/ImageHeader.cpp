/*
 * Reads the size an image declares from its first bytes or its opening tag, without decoding the
 * picture. Svg and Png each return a size, or nothing when none can be read, and Refusal turns
 * that result into a reason to reject the image. The readers do not check the range themselves, so
 * a size must pass through Refusal before it is relied on.
 */
#include "platform/ImageHeader.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {
// The value of attribute `name` inside the element text `tag`, or an empty view.
std::string_view Attribute(std::string_view tag, std::string_view name) {
    // A match must be a whole name: "width" inside "stroke-width" follows a hyphen, not a space,
    // so the search goes on.
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        const bool startsWord = at > 0 && std::strchr(" \t\r\n", tag[at - 1]);
        size_t p = at + name.size();
        while (p < tag.size() && std::strchr(" \t\r\n", tag[p])) ++p;
        if (!startsWord || p >= tag.size() || tag[p] != '=') continue;
        ++p;
        while (p < tag.size() && std::strchr(" \t\r\n", tag[p])) ++p;
        if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) return {};
        // The value ends at the same kind of quote that opened it, so the other kind may appear
        // inside.
        const size_t end = tag.find(tag[p], p + 1);
        if (end == std::string_view::npos) return {};
        return tag.substr(p + 1, end - p - 1);
    }
    return {};
}

// A length in CSS pixels; nothing for a relative unit (%, em) or no number.
std::optional<double> Length(std::string_view value) {
    const std::string s(value);
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (end == s.c_str() || !std::isfinite(v)) return std::nullopt;
    std::string unit(end);
    while (!unit.empty() && std::strchr(" \t\r\n", unit.back())) unit.pop_back();
    struct Unit {
        const char* name;
        double pixels;
    };
    // CSS counts 96 pixels to the inch, so "10mm" is 10 * 96 / 25.4, about 37.8. The empty unit is
    // a bare number; "100%" matches no entry and gives nothing.
    static const Unit kUnits[] = {{"", 1}, {"px", 1}, {"pt", 96.0 / 72}, {"pc", 16}, {"mm", 96 / 25.4}, {"cm", 96 / 2.54}, {"in", 96}};
    for (const Unit& u : kUnits)
        if (unit == u.name) return v * u.pixels;
    return std::nullopt;
}
}  // namespace

std::optional<ImageHeader::Size> ImageHeader::Svg(std::string_view text) {
    const size_t open = text.find("<svg");
    if (open == std::string_view::npos) return std::nullopt;
    const size_t close = text.find('>', open);
    // Skips the four characters of "<svg". When the tag is not closed, the rest of the text is
    // searched.
    const std::string_view tag = text.substr(open + 4, close == std::string_view::npos ? std::string_view::npos : close - open - 4);
    const auto w = Length(Attribute(tag, "width"));
    const auto h = Length(Attribute(tag, "height"));
    if (w && h) return Size{*w, *h};
    const std::string box(Attribute(tag, "viewBox"));
    double v[4];
    const char* p = box.c_str();
    for (double& x : v) {
        char* end = nullptr;
        x = std::strtod(p, &end);
        // All four numbers are needed: a missing or short viewBox gives no size, even if width or
        // height alone was readable.
        if (end == p) return std::nullopt;
        p = end;
        while (*p == ',' || *p == ' ') ++p;
    }
    // Each missing side comes from the viewBox by itself, with no scaling: width 50 with viewBox
    // "0 0 200 100" gives 50 x 100.
    return Size{w ? *w : v[2], h ? *h : v[3]};
}

std::optional<ImageHeader::Size> ImageHeader::Png(std::string_view bytes) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The header chunk comes first: its type is at byte 12, width at 16 and height at 20, four
    // bytes each, hence at least 24 bytes.
    if (bytes.size() < 24 || std::memcmp(bytes.data(), kSignature, 8) != 0 || bytes.substr(12, 4) != "IHDR")
        return std::nullopt;
    // Big-endian: the bytes 0, 0, 2, 128 make 2 * 256 + 128 = 640.
    auto be32 = [&](size_t at) {
        const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + at);
        return (static_cast<unsigned long>(b[0]) << 24) | (b[1] << 16) | (b[2] << 8) | b[3];
    };
    return Size{static_cast<double>(be32(16)), static_cast<double>(be32(20))};
}

// Nothing returned means the size is accepted; a string is the reason it is not.
std::optional<std::string> ImageHeader::Refusal(const std::optional<Size>& size) {
    if (!size) return std::string("declares no size");
    auto side = [](double v) { return std::isfinite(v) && v > 0 && v <= kMaxSide; };
    if (side(size->width) && side(size->height)) return std::nullopt;
    char text[96];
    // A huge finite side can print hundreds of digits; snprintf cuts the message to fit the
    // buffer.
    std::snprintf(text, sizeof text, "declares %.0f x %.0f pixels (at most %.0f a side)", size->width, size->height, kMaxSide);
    return std::string(text);
}
