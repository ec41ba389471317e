#pragma once
// The full-screen card the local ad network shows for an interstitial: a poster of one of the
// maker's apps, an "Advertisement" label and a close button named AdCloseButton. It sits on
// its own canvas above every scene canvas, under the world's persistent root, so it survives a
// scene load while it is up and takes every touch meant for the screen beneath it.
#include <functional>
#include <string>
#include <vector>

#include "platform/BackTarget.h"
#include "platform/Component.h"
#include "platform/LifeToken.h"
#include "platform/Math.h"

class Node;

struct AdPoster {
    float ratio = 0;  // height / width of the picture
    std::string sprite;
};

struct AdCreative {
    std::string app;
    std::string link;  // opened when the poster is tapped
    Color background{255, 253, 247, 255};
    std::vector<AdPoster> posters;  // one per screen shape, for one language
    std::string label = "Advertisement";
    std::string closeText = "Close";
};

class LocalAdCard : public ComponentT<LocalAdCard>, public IBackClosable {
public:
    static constexpr int kSortingOrder = 1000;

    // Builds the card on top of everything; onClosed runs once, when the close button is tapped.
    static LocalAdCard* Present(const AdCreative& creative, std::function<void()> onClosed);
    // The poster that fits a screen of this height / width best.
    static const AdPoster* BestPoster(const std::vector<AdPoster>& posters, float ratio);

    void Close();
    // Back key: closes the card as its close button does.
    bool BackIsOpen() const override { return !closed_; }
    void BackClose() override { Close(); }
    const std::string& PosterSprite() const { return posterSprite_; }
    void OnRectSizeChanged() override;

private:
    void Layout();

    AdCreative creative_;
    std::function<void()> onClosed_;
    std::string posterSprite_;
    bool closed_ = false;
};
