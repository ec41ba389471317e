#pragma once
// Finds the game's font files with fontconfig: Andika (made for beginning readers, Latin and
// Cyrillic), else DejaVu Sans. The application checks this at start-up; the SDL renderer opens
// what it finds (one lookup serves both).
#include <optional>
#include <string>

struct FontFiles {
    std::string family;
    std::string regular;
    std::string bold;  // empty when the family has no bold face (the renderer emboldens)
};

class FontLocator {
public:
    static std::optional<FontFiles> Find();
    // The one line printed when Find() has nothing.
    static const char* MissingMessage() {
        return "No font found: install the Debian package fonts-sil-andika (or fonts-dejavu-core)";
    }

private:
    static std::optional<FontFiles> Lookup();
};
