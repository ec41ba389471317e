// A sprite's shape is taken from its header instead of rasterizing the picture: for every SVG
// the game ships, the header must give exactly the pixel size the rasterizer gives it at its
// natural size, or pictures drawn with their aspect kept would shift on screen.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/ImageHeader.h"
#include "platform/RegularFile.h"

TEST(SpriteHeaderSizeTest, EveryShippedSvgDeclaresTheSizeTheRasterizerGivesIt) {
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(GRIDPAPER_SOURCE_RESOURCES)) {
        if (entry.path().extension() != ".svg") continue;
        auto text = RegularFile::ReadText(entry.path().string());
        ASSERT_TRUE(text) << entry.path();
        const auto size = ImageHeader::Svg(*text);
        ASSERT_TRUE(size) << entry.path() << " declares no size";
        SDL_RWops* rw = SDL_RWFromConstMem(text->data(), static_cast<int>(text->size()));
        SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, 0, 0);
        SDL_RWclose(rw);
        ASSERT_NE(s, nullptr) << entry.path();
        EXPECT_EQ(ImageHeader::SvgPixels(size->width), s->w) << entry.path();
        EXPECT_EQ(ImageHeader::SvgPixels(size->height), s->h) << entry.path();
        SDL_FreeSurface(s);
        ++checked;
    }
    EXPECT_GT(checked, 100) << "the sprites and banners were not found";
}

TEST(SpriteHeaderSizeTest, FractionalSidesRoundUpAsTheRasterizerDoes) {
    const struct {
        const char* svg;
        int w, h;
    } cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="10.2" height="20"><rect width="5" height="5"/></svg>)", 11, 20},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 33.5 7.01"><rect width="5" height="5"/></svg>)", 34, 8},
    };
    for (const auto& c : cases) {
        const auto size = ImageHeader::Svg(c.svg);
        ASSERT_TRUE(size) << c.svg;
        EXPECT_EQ(ImageHeader::SvgPixels(size->width), c.w) << c.svg;
        EXPECT_EQ(ImageHeader::SvgPixels(size->height), c.h) << c.svg;
        SDL_RWops* rw = SDL_RWFromConstMem(c.svg, static_cast<int>(std::string(c.svg).size()));
        SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, 0, 0);
        SDL_RWclose(rw);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->w, c.w) << c.svg;
        EXPECT_EQ(s->h, c.h) << c.svg;
        SDL_FreeSurface(s);
    }
}
