#pragma once
// One promotion chosen by BannerModule: the store link (prefix applied) and its two pictures
// (sprite paths), for the card of the congratulation panel.
#include <string>

struct RandomBanner {
    std::string link;
    std::string fullScreenBanner;
    std::string footerBanner;
};
