/*
 * Acts as an ad network that serves campaigns from a bundled JSON catalogue. Initialize reads the
 * catalogue on a worker thread and stores the campaigns under mutex_; a load waits a set delay,
 * checks for errors and hands out an ad holding one picked campaign. Showing that ad turns the
 * campaign into a creative, puts up a LocalAdCard and reports through events. Delayed callbacks
 * and ads refer to the network weakly, so it can go away while they are pending.
 */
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
        // The casts keep the low byte of each shift: "#336699" gives 0x33, 0x66 and 0x99, that is
        // 51, 102 and 153.
        return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v), 255};
    } catch (...) {
        return fallback;
    }
}

// One served ad. Holds its campaign so the card can be built when it is shown.
template <class Base>
class LocalAd : public Base, public std::enable_shared_from_this<LocalAd<Base>> {
public:
    // The campaign is the ad's own copy, so reading the catalogue again does not change an ad
    // already loaded.
    LocalAd(std::weak_ptr<LocalAdNetwork> network, LocalAdNetwork::Campaign campaign)
        : network_(std::move(network)), campaign_(std::move(campaign)) {}

    bool CanShowAd() const override { return !shown_ && !destroyed_; }
    // Only marks the ad: a later show fails, but a card already on screen stays until it is
    // closed.
    void Destroy() override { destroyed_ = true; }

protected:
    // Shared by both ad kinds. Each refusal returns before shown_ is set, so an ad that found no
    // screen can be shown later. Otherwise the card goes up, and onClosed runs when it closes,
    // ahead of the closed event.
    void Present(std::function<void()> onClosed) {
        auto network = network_.lock();
        if (destroyed_) return Fail(LocalAdNetwork::kDestroyed, "The ad was destroyed.");
        if (shown_) return Fail(LocalAdNetwork::kAlreadyShown, "The ad has already been shown.");
        if (!network || !World::HasCurrent()) return Fail(LocalAdNetwork::kNoScreen, "There is no screen to show the ad on.");
        // Set before the card is built, so a second show is refused with kAlreadyShown even while
        // this one is up.
        shown_ = true;
        // The card's callback does not keep the ad alive. Whoever loaded the ad must hold it until
        // the card closes, or neither onClosed nor the closed event runs.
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
        // Needs the ad to be owned by a shared_ptr, as the loaders create it. The captured copy
        // matters when delivery is posted, because the caller may have dropped the ad by then.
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
    // No extra step on closing; the null becomes an empty function, which Present tests before
    // calling.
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
    // Shared ownership is required: Initialize and the loaders use weak_from_this, which is empty
    // for an object no shared_ptr owns, and their callbacks would then return without answering.
    return std::shared_ptr<LocalAdNetwork>(new LocalAdNetwork(std::move(options)));
}

LocalAdNetwork::LocalAdNetwork(Options options) : options_(std::move(options)) {}

// Workers use a raw pointer to this object, so they must finish before its members are destroyed.
LocalAdNetwork::~LocalAdNetwork() { WaitForWorkers(); }

void LocalAdNetwork::WaitForWorkers() {
    std::vector<std::thread> workers;
    {
        std::lock_guard lock(mutex_);
        // The threads are taken out under the lock but joined after it is released. A worker needs
        // mutex_ to store its campaigns, so joining while holding it would deadlock.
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
        // Guards workers_ against WaitForWorkers. A new worker that reaches its own lock early
        // just waits until this callback returns.
        std::lock_guard lock(self->mutex_);
        // Each call answers from its own worker, like an SDK that is asked again.
        self->workers_.emplace_back([raw = self.get(), onComplete] {
            raw->ReadCatalogue();
            // Success is reported even when the catalogue could not be read; the count is then 0
            // and later loads answer kNoFill.
            AdsInitStatus status{true, "Local ad network ready: " + std::to_string(raw->CampaignCount()) + " campaigns"};
            MainThread::Post([line = status.description] { Log::Info(line); });  // the log is main-thread only
            // Runs on the worker thread, so a receiver that touches main-thread state has to post
            // there itself.
            if (onComplete) onComplete(status);
        });
    });
}

// Keeps every usable campaign and notes a reason for each one dropped, so one bad entry does not
// cost the others. A wrong overall shape gives an empty list. Passing null for problems is
// allowed.
std::vector<LocalAdNetwork::Campaign> LocalAdNetwork::ParseCatalogue(const std::string& text,
                                                                     std::vector<std::string>* problems) {
    std::vector<std::string> scratch;
    if (!problems) problems = &scratch;
    std::vector<Campaign> campaigns;
    // The false turns exceptions off: malformed text gives a discarded value, which fails the
    // is_object test below.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) {
        problems->push_back("not a JSON object");
        return campaigns;
    }
    auto type = json.find("type");
    if (type == json.end() || !type->is_string() || type->get_ref<const std::string&>() != "LocalAdCampaigns") {
        problems->push_back("\"type\" is not \"LocalAdCampaigns\"");
        return campaigns;
    }
    auto list = json.find("campaigns");
    if (list == json.end() || !list->is_array()) {
        problems->push_back("no \"campaigns\" array");
        return campaigns;
    }
    // A field of the wrong type drops its campaign (or poster) with a reason, never the game.
    auto text_of = [](const nlohmann::json& o, const char* key, std::string& out) {
        auto it = o.find(key);
        // A missing key is accepted and leaves the target as it was; only a value of the wrong
        // type fails. Required fields are therefore checked separately afterwards.
        if (it == o.end()) return true;
        if (!it->is_string()) return false;
        out = it->get<std::string>();
        return true;
    };
    for (size_t i = 0; i < list->size(); ++i) {
        const auto& c = (*list)[i];
        const std::string where = "campaign " + std::to_string(i + 1);
        if (!c.is_object()) {
            problems->push_back(where + " is not an object");
            continue;
        }
        Campaign campaign;
        std::string background;
        if (!text_of(c, "app", campaign.app) || !text_of(c, "link", campaign.link) ||
            !text_of(c, "background", background)) {
            problems->push_back(where + ": \"app\", \"link\" and \"background\" must be texts");
            continue;
        }
        if (campaign.app.empty()) {
            problems->push_back(where + " names no app");
            continue;
        }
        // An empty link passes, so a campaign may have none.
        if (!campaign.link.empty() && !Device::IsSafeUrl(campaign.link)) {
            problems->push_back(where + ": the link is not an http(s) address");
            continue;
        }
        // A missing background arrives as an empty string, which ParseColor answers with the
        // fallback.
        campaign.background = ParseColor(background, {255, 253, 247, 255});
        auto posters = c.find("posters");
        if (posters != c.end() && posters->is_object()) {
            for (const auto& [lang, items] : posters->items()) {
                std::vector<AdPoster> forLanguage;
                if (items.is_array())
                    for (const auto& p : items) {
                        auto ratio = p.is_object() ? p.find("ratio") : p.end();
                        auto sprite = p.is_object() ? p.find("sprite") : p.end();
                        // The order of the tests matters: the iterators may be dereferenced only
                        // once the tests before them have ruled out a non-object and a missing
                        // key. Both ratio bounds are exclusive.
                        if (!p.is_object() || ratio == p.end() || !ratio->is_number() || sprite == p.end() ||
                            !sprite->is_string() || !(ratio->get<double>() > 0.01 && ratio->get<double>() < 100)) {
                            problems->push_back(where + ": a poster for \"" + lang +
                                                "\" needs a \"ratio\" between 0.01 and 100 and a \"sprite\" text");
                            continue;
                        }
                        forLanguage.push_back({ratio->get<float>(), sprite->get<std::string>()});
                    }
                // A language whose posters were all dropped is left out, so CreativeFor falls back
                // to another language instead of choosing an empty list.
                if (!forLanguage.empty()) campaign.posters.emplace_back(lang, std::move(forLanguage));
            }
        }
        // CreativeFor takes the first language when nothing matches, which relies on a kept
        // campaign having at least one.
        if (campaign.posters.empty()) {
            problems->push_back(where + " has no poster");
            continue;
        }
        campaigns.push_back(std::move(campaign));
    }
    return campaigns;
}

void LocalAdNetwork::ReadCatalogue() {
    std::vector<std::string> problems;
    std::vector<Campaign> campaigns;
    std::string error;
    if (auto text = Resources::LoadText(options_.catalogue, &error)) campaigns = ParseCatalogue(*text, &problems);
    else problems.push_back(error);
    if (!problems.empty()) {
        // Runs on a worker; the log is main-thread only.
        MainThread::Post([file = options_.catalogue, problems] {
            for (const auto& p : problems) Log::Warning("Ad campaigns " + file + ": " + p);
        });
    }
    // Reading and parsing happen before the lock is taken, so the main thread is not held up by
    // file work. A repeated Initialize replaces the whole list.
    std::lock_guard lock(mutex_);
    campaigns_ = std::move(campaigns);
    // Set even when reading failed, so loads then report an empty catalogue instead of waiting for
    // initialisation.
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
    // The remainder keeps an index from the pickCampaign hook in range: 5 with 3 campaigns gives
    // 2.
    return campaigns_[i % n];
}

// The first reason that applies is returned, so an empty id is reported even before
// initialisation, and nullopt means the load may go ahead.
std::optional<AdError> LocalAdNetwork::LoadError(const std::string& adUnitId) const {
    if (adUnitId.empty()) return AdError{kInvalidRequest, "Invalid request: the ad unit id is empty."};
    if (!initialized_) return AdError{kNotReady, "The ad network is not initialised yet."};
    if (!Device::InternetReachable()) return AdError{kNetworkError, "Network error: the device is offline."};
    if (CampaignCount() == 0) return AdError{kNoFill, "No fill: there is no ad to show."};
    return std::nullopt;
}

void LocalAdNetwork::LoadInterstitial(const std::string& adUnitId, const AdRequest&, InterstitialLoaded onLoaded) {
    std::weak_ptr<LocalAdNetwork> weak = weak_from_this();
    // The conditions are checked when the delay ends, not when the load is requested, so a load
    // asked for just before initialisation finishes can still succeed.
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
        // A failure calls back with a null ad and the error; a success passes an ad and no error.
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
    // Read when the ad is shown, not when it was loaded, so a language change in between is
    // respected.
    std::string lang = contentLanguage ? contentLanguage() : Device::SystemLanguage();
    const std::vector<AdPoster>* chosen = nullptr;
    for (const auto& [code, posters] : c.posters) {
        // An exact match wins wherever it stands: with "en" before "de" and the language "de",
        // English is taken first and then replaced. With "de" first, the later "en" is skipped
        // because something is already chosen.
        if (code == lang) chosen = &posters;
        if (!chosen && code == "en") chosen = &posters;
    }
    if (!chosen) chosen = &c.posters.front().second;
    creative.posters = *chosen;
    // Without uiText the creative keeps its default English label and close text.
    if (uiText) {
        creative.label = uiText("adLabel");
        creative.closeText = uiText("adClose");
    }
    return creative;
}

// Held as a Handle, so a card destroyed without being closed reads as null from ShownCard.
void LocalAdNetwork::SetShownCard(LocalAdCard* card) { shownCard_ = Handle<LocalAdCard>(card); }
LocalAdCard* LocalAdNetwork::ShownCard() const { return shownCard_.Get(); }
