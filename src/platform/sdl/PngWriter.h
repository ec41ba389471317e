#pragma once
// Writes a surface as a PNG file and says truthfully whether it got there: the image is encoded
// in memory first and then written with every error checked, so a full disk or a device that
// refuses the bytes fails the screenshot instead of leaving a cut-off file reported as written.
// Used by the window's and the software surface's screenshots. A path ending in ".bmp" gets an
// uncompressed BMP instead.
#include <string>

struct SDL_Surface;

class PngWriter {
public:
    static bool Save(SDL_Surface* surface, const std::string& path, std::string* error);
};
