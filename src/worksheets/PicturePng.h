#pragma once
// Saved pictures as PNG files: one finished picture on its squared paper with its name and the
// date (1024 x 1024), or a poster of many pictures of one difficulty. Drawn with Cairo through
// CairoSheet; used by the Save buttons and the save-picture script command.
#include <string>
#include <vector>

#include "model/Figure.h"
#include "model/Level.h"

struct PosterPicture {
    std::string name;
    Composition picture;
};

class PicturePng {
public:
    static constexpr int kSide = 1024;

    static bool Write(const std::string& path, Level level, const Composition& picture, const std::string& name,
                      const std::string& date, std::string& error);
    // Pictures in rows under `title`, as many columns as make the poster about square.
    static bool WritePoster(const std::string& path, Level level, const std::vector<PosterPicture>& pictures,
                            const std::string& title, std::string& error);
    // Where Write puts the grid, in pixels from the top-left (tests check the picture's pixels).
    static constexpr double kGridLeft = 138, kGridTop = 176, kGridSide = 748;
};
