#pragma once
// The ads of one kind that the ad network adapter holds handlers on: the current one (the ad
// the next show will use) and any that are still on screen after a newer load took their
// place. An ad on screen keeps its handlers until it closes or fails, so the request that
// showed it always hears back; any other ad that loses its place is detached and destroyed.
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/AdsSdk.h"

namespace Tavvik::Services {

template <class Ad>
class HeldAds {
public:
    ~HeldAds() { DestroyAll(); }

    Ad* Current() const { return current_.get(); }
    const std::shared_ptr<Ad>& CurrentShared() const { return current_; }

    // Makes `ad` current; the handler ids are this adapter's subscriptions on it.
    void SetCurrent(std::shared_ptr<Ad> ad, int closedId, int failedId, int paidId = 0) {
        DropCurrent();
        entries_.push_back({ad, closedId, failedId, paidId, false});
        current_ = std::move(ad);
    }
    void MarkShown(Ad* ad) {
        if (auto* e = Find(ad)) e->shown = true;
    }
    // The current ad gives up its place: destroyed, unless it is on screen.
    void DropCurrent() {
        if (!current_) return;
        Ad* ad = current_.get();
        current_.reset();
        if (auto* e = Find(ad); e && !e->shown) Destroy(ad);
    }
    // Detaches this adapter's handlers from `ad` and destroys it.
    void Destroy(Ad* ad) {
        if (current_.get() == ad) current_.reset();
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.ad.get() == ad; });
        if (it == entries_.end()) return;
        Entry e = *it;
        entries_.erase(it);
        e.ad->OnAdFullScreenContentClosed.UnsubscribeId(e.closedId);
        e.ad->OnAdFullScreenContentFailed.UnsubscribeId(e.failedId);
        if (e.paidId) e.ad->OnAdPaid.UnsubscribeId(e.paidId);
        e.ad->Destroy();
    }
    // `ad` could not be shown: it stays if it is still current, otherwise nobody owns it now.
    void ShowFailed(Ad* ad) {
        auto* e = Find(ad);
        if (!e) return;
        e->shown = false;
        if (current_.get() != ad) Destroy(ad);
    }
    void DestroyAll() {
        while (!entries_.empty()) Destroy(entries_.back().ad.get());
        current_.reset();
    }
    size_t Count() const { return entries_.size(); }

private:
    struct Entry {
        std::shared_ptr<Ad> ad;
        int closedId, failedId, paidId;
        bool shown;
    };
    Entry* Find(Ad* ad) {
        for (auto& e : entries_)
            if (e.ad.get() == ad) return &e;
        return nullptr;
    }
    std::shared_ptr<Ad> current_;
    std::vector<Entry> entries_;
};

}  // namespace Tavvik::Services
