#pragma once
// The desktop stand-in for the ad network's SDK. It sends nothing anywhere: its "inventory" is
// a catalogue of the maker's own apps in the resources (ads/campaigns.json). Initialisation
// reads the catalogue on a worker thread and answers from there, as a phone SDK may; loads
// answer on the frame loop after a short delay of game time, and fail with an error message
// while the device is offline. A shown interstitial is a LocalAdCard.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/AdsSdk.h"
#include "platform/LocalAdCard.h"

class LocalAdNetwork : public AdsSdk, public std::enable_shared_from_this<LocalAdNetwork> {
public:
    struct Campaign {
        std::string app;
        std::string link;
        Color background;
        std::vector<std::pair<std::string, std::vector<AdPoster>>> posters;  // per language code
    };

    struct Options {
        float initSeconds = 0.5f;  // until the worker starts reading the catalogue
        float loadSeconds = 0.8f;  // until a load answers
        std::string catalogue = "ads/campaigns";
    };

    // Error codes of load and show failures.
    enum ErrorCode { kInvalidRequest = 1, kNetworkError = 2, kNoFill = 3, kNotReady = 4, kAlreadyShown = 5, kDestroyed = 6, kNoScreen = 7 };

    // The campaigns of a catalogue text; entries of the wrong shape are left out, each with a
    // line in `problems`. Any thread.
    static std::vector<Campaign> ParseCatalogue(const std::string& text, std::vector<std::string>* problems);

    static std::shared_ptr<LocalAdNetwork> Create();
    static std::shared_ptr<LocalAdNetwork> Create(Options options);
    ~LocalAdNetwork() override;

    void Initialize(std::function<void(const AdsInitStatus&)> onComplete) override;
    void SetEventsOnMainThread(bool onMainThread) override { eventsOnMainThread_ = onMainThread; }
    void LoadInterstitial(const std::string& adUnitId, const AdRequest& request, InterstitialLoaded onLoaded) override;
    void LoadRewarded(const std::string& adUnitId, const AdRequest& request, RewardedLoaded onLoaded) override;

    bool EventsOnMainThread() const { return eventsOnMainThread_; }
    bool Initialized() const { return initialized_; }
    size_t CampaignCount() const;
    // Blocks until every initialisation worker has answered (tests, shutdown).
    void WaitForWorkers();
    // The card on screen, if any (tests, scripts).
    LocalAdCard* ShownCard() const;

    // Language of the creatives (the game's interface language); the system language if unset.
    std::function<std::string()> contentLanguage;
    // Texts of the card's label and close button by key ("adLabel", "adClose"); English if unset.
    std::function<std::string(const std::string& key)> uiText;
    // Picks one of n campaigns; uniform if unset.
    std::function<size_t(size_t n)> pickCampaign;

    // Runs an ad's event with main-thread delivery honoured; used by the ads it serves.
    void Deliver(std::function<void()> fn);
    AdCreative CreativeFor(const Campaign& c) const;
    void SetShownCard(LocalAdCard* card);

private:
    explicit LocalAdNetwork(Options options);
    void ReadCatalogue();
    std::optional<Campaign> PickCampaign();
    std::optional<AdError> LoadError(const std::string& adUnitId) const;

    Options options_;
    std::atomic<bool> eventsOnMainThread_{false};
    std::atomic<bool> initialized_{false};
    mutable std::mutex mutex_;
    std::vector<Campaign> campaigns_;
    std::vector<std::thread> workers_;
    std::mt19937 random_{std::random_device{}()};
    Handle<LocalAdCard> shownCard_;
};
