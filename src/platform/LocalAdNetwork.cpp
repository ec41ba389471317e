#include "platform/LocalAdNetwork.h"

#include <nlohmann/json.hpp>

#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/MainThread.h"
#include "platform/Resources.h"
#include "platform/World.h"

namespace {

Color ParseColor(const std::string& hex, Color fallback) {
    if (hex.size() != 7 || hex[0] != '#') return fallback;
    try {
        unsigned long v = std::stoul(hex.substr(1), nullptr, 16);
        return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v), 255};
    } catch (...) {
        return fallback;
    }
}

// One served ad. Holds its campaign so the card can be built when it is shown.
template <class Base>
class LocalAd : public Base, public std::enable_shared_from_this<LocalAd<Base>> {
public:
    LocalAd(std::weak_ptr<LocalAdNetwork> network, LocalAdNetwork::Campaign campaign)
        : network_(std::move(network)), campaign_(std::move(campaign)) {}

    bool CanShowAd() const override { return !shown_ && !destroyed_; }
    void Destroy() override { destroyed_ = true; }

protected:
    void Present(std::function<void()> onClosed) {
        auto network = network_.lock();
        if (destroyed_) return Fail(LocalAdNetwork::kDestroyed, "The ad was destroyed.");
        if (shown_) return Fail(LocalAdNetwork::kAlreadyShown, "The ad has already been shown.");
        if (!network || !World::HasCurrent()) return Fail(LocalAdNetwork::kNoScreen, "There is no screen to show the ad on.");
        shown_ = true;
        std::weak_ptr<LocalAd> weak = this->shared_from_this();
        LocalAdCard* card = LocalAdCard::Present(network->CreativeFor(campaign_), [weak, onClosed] {
            auto self = weak.lock();
            if (!self) return;
            if (auto n = self->network_.lock()) n->SetShownCard(nullptr);
            if (onClosed) onClosed();
            self->Raise([](LocalAd& ad) { ad.OnAdFullScreenContentClosed.Raise(); });
        });
        network->SetShownCard(card);
        // The local network earns nothing; the paid event still reports the impression.
        Raise([](LocalAd& ad) { ad.OnAdPaid.Raise(AdValue{0, "USD"}); });
    }

    void Fail(int code, const std::string& message) {
        AdError error{code, message};
        Raise([error](LocalAd& ad) { ad.OnAdFullScreenContentFailed.Raise(error); });
    }

    // Raises an event with this ad kept alive for the whole raise.
    void Raise(std::function<void(LocalAd&)> fn) {
        std::shared_ptr<LocalAd> self = this->shared_from_this();
        auto run = [self, fn] { fn(*self); };
        if (auto network = network_.lock()) network->Deliver(run);
        else run();
    }

    std::weak_ptr<LocalAdNetwork> network_;
    LocalAdNetwork::Campaign campaign_;
    bool shown_ = false;
    bool destroyed_ = false;
};

class LocalInterstitial : public LocalAd<InterstitialAd> {
public:
    using LocalAd::LocalAd;
    void Show() override { Present(nullptr); }
};

class LocalRewarded : public LocalAd<RewardedAd> {
public:
    using LocalAd::LocalAd;
    // Watching to the end is closing the card: the reward comes just before the closed event.
    void Show(std::function<void(const AdReward&)> onReward) override {
        Present([onReward] {
            if (onReward) onReward(AdReward{"coins", 0});
        });
    }
};

}  // namespace

std::shared_ptr<LocalAdNetwork> LocalAdNetwork::Create() { return Create(Options{}); }
std::shared_ptr<LocalAdNetwork> LocalAdNetwork::Create(Options options) {
    return std::shared_ptr<LocalAdNetwork>(new LocalAdNetwork(std::move(options)));
}

LocalAdNetwork::LocalAdNetwork(Options options) : options_(std::move(options)) {}

LocalAdNetwork::~LocalAdNetwork() { WaitForWorkers(); }

void LocalAdNetwork::WaitForWorkers() {
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(mutex_);
        workers.swap(workers_);
    }
    for (auto& t : workers)
        if (t.joinable()) t.join();
}

void LocalAdNetwork::Initialize(std::function<void(const AdsInitStatus&)> onComplete) {
    std::weak_ptr<LocalAdNetwork> weak = weak_from_this();
    MainThread::After(options_.initSeconds, [weak, onComplete] {
        auto self = weak.lock();
        if (!self) return;
        std::lock_guard lock(self->mutex_);
        // Each call answers from its own worker, like an SDK that is asked again.
        self->workers_.emplace_back([raw = self.get(), onComplete] {
            raw->ReadCatalogue();
            AdsInitStatus status{true, "Local ad network ready: " + std::to_string(raw->CampaignCount()) + " campaigns"};
            MainThread::Post([line = status.description] { Log::Info(line); });  // the log is main-thread only
            if (onComplete) onComplete(status);
        });
    });
}

void LocalAdNetwork::ReadCatalogue() {
    std::vector<Campaign> campaigns;
    auto text = Resources::LoadText(options_.catalogue);
    if (text) {
        auto json = nlohmann::json::parse(*text, nullptr, false);
        if (json.is_object() && json.value("type", "") == "LocalAdCampaigns" && json.contains("campaigns") &&
            json["campaigns"].is_array()) {
            for (const auto& c : json["campaigns"]) {
                if (!c.is_object()) continue;
                Campaign campaign;
                campaign.app = c.value("app", "");
                campaign.link = c.value("link", "");
                campaign.background = ParseColor(c.value("background", ""), {255, 253, 247, 255});
                if (c.contains("posters") && c["posters"].is_object()) {
                    for (const auto& [lang, list] : c["posters"].items()) {
                        std::vector<AdPoster> posters;
                        if (list.is_array())
                            for (const auto& p : list)
                                if (p.is_object()) posters.push_back({p.value("ratio", 0.0f), p.value("sprite", "")});
                        campaign.posters.emplace_back(lang, std::move(posters));
                    }
                }
                if (!campaign.app.empty() && !campaign.posters.empty()) campaigns.push_back(std::move(campaign));
            }
        }
    }
    std::lock_guard lock(mutex_);
    campaigns_ = std::move(campaigns);
    initialized_ = true;
}

size_t LocalAdNetwork::CampaignCount() const {
    std::lock_guard lock(mutex_);
    return campaigns_.size();
}

std::optional<LocalAdNetwork::Campaign> LocalAdNetwork::PickCampaign() {
    std::lock_guard lock(mutex_);
    if (campaigns_.empty()) return std::nullopt;
    size_t n = campaigns_.size();
    size_t i = pickCampaign ? pickCampaign(n) : std::uniform_int_distribution<size_t>(0, n - 1)(random_);
    return campaigns_[i % n];
}

std::optional<AdError> LocalAdNetwork::LoadError(const std::string& adUnitId) const {
    if (adUnitId.empty()) return AdError{kInvalidRequest, "Invalid request: the ad unit id is empty."};
    if (!initialized_) return AdError{kNotReady, "The ad network is not initialised yet."};
    if (!Device::InternetReachable()) return AdError{kNetworkError, "Network error: the device is offline."};
    if (CampaignCount() == 0) return AdError{kNoFill, "No fill: there is no ad to show."};
    return std::nullopt;
}

void LocalAdNetwork::LoadInterstitial(const std::string& adUnitId, const AdRequest&, InterstitialLoaded onLoaded) {
    std::weak_ptr<LocalAdNetwork> weak = weak_from_this();
    MainThread::After(options_.loadSeconds, [weak, adUnitId, onLoaded] {
        auto self = weak.lock();
        if (!self || !onLoaded) return;
        if (auto error = self->LoadError(adUnitId)) return onLoaded(nullptr, error);
        onLoaded(std::make_shared<LocalInterstitial>(weak, *self->PickCampaign()), std::nullopt);
    });
}

void LocalAdNetwork::LoadRewarded(const std::string& adUnitId, const AdRequest&, RewardedLoaded onLoaded) {
    std::weak_ptr<LocalAdNetwork> weak = weak_from_this();
    MainThread::After(options_.loadSeconds, [weak, adUnitId, onLoaded] {
        auto self = weak.lock();
        if (!self || !onLoaded) return;
        if (auto error = self->LoadError(adUnitId)) return onLoaded(nullptr, error);
        onLoaded(std::make_shared<LocalRewarded>(weak, *self->PickCampaign()), std::nullopt);
    });
}

void LocalAdNetwork::Deliver(std::function<void()> fn) {
    // All ad work of this network already runs in the frame loop; with main-thread delivery the
    // event waits for the next drain, as a phone SDK's would.
    if (eventsOnMainThread_) MainThread::Post(std::move(fn));
    else fn();
}

AdCreative LocalAdNetwork::CreativeFor(const Campaign& c) const {
    AdCreative creative;
    creative.app = c.app;
    creative.link = c.link;
    creative.background = c.background;
    std::string lang = contentLanguage ? contentLanguage() : Device::SystemLanguage();
    const std::vector<AdPoster>* chosen = nullptr;
    for (const auto& [code, posters] : c.posters) {
        if (code == lang) chosen = &posters;
        if (!chosen && code == "en") chosen = &posters;
    }
    if (!chosen) chosen = &c.posters.front().second;
    creative.posters = *chosen;
    if (uiText) {
        creative.label = uiText("adLabel");
        creative.closeText = uiText("adClose");
    }
    return creative;
}

void LocalAdNetwork::SetShownCard(LocalAdCard* card) { shownCard_ = Handle<LocalAdCard>(card); }
LocalAdCard* LocalAdNetwork::ShownCard() const { return shownCard_.Get(); }
