#pragma once
// Owner-bound event: handlers run synchronously in registration order; a handler whose owner
// died is skipped and dropped. The same handler registered twice runs twice.
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;

    // `owner` is any object with Life() (components); `key` identifies the handler for removal
    // (usually the owner pointer plus a tag). Returns the subscription id.
    template <class Owner>
    int Subscribe(const Owner* owner, Fn fn, int tag = 0) {
        return Add(owner ? owner->Life() : std::weak_ptr<const void>{}, owner != nullptr, owner, tag, std::move(fn));
    }
    // A handler with no owner lives for the whole run (tests, process-wide listeners).
    int SubscribeStatic(Fn fn, int tag = 0) { return Add({}, false, nullptr, tag, std::move(fn)); }

    // Removes the first handler registered by owner with tag (like removing a delegate once).
    void Unsubscribe(const void* owner, int tag = 0) {
        auto it = std::find_if(handlers_.begin(), handlers_.end(),
                               [&](const Entry& e) { return !e.removed && e.owner == owner && e.tag == tag; });
        if (it != handlers_.end()) it->removed = true;
    }
    void UnsubscribeAll(const void* owner) {
        for (auto& e : handlers_)
            if (e.owner == owner) e.removed = true;
    }
    void UnsubscribeId(int id) {
        for (auto& e : handlers_)
            if (e.id == id) e.removed = true;
    }

    void Raise(Args... args) {
        // Walk a snapshot so handlers added while raising wait for the next raise.
        const size_t n = handlers_.size();
        ++depth_;
        for (size_t i = 0; i < n && i < handlers_.size(); ++i) {
            if (handlers_[i].removed) continue;
            if (handlers_[i].owned && handlers_[i].life.expired()) { handlers_[i].removed = true; continue; }
            Fn fn = handlers_[i].fn;  // the list may grow while it runs
            fn(args...);
        }
        if (--depth_ == 0) Compact();
    }

    int Count() const {
        int n = 0;
        for (const auto& e : handlers_) n += !e.removed && !(e.owned && e.life.expired());
        return n;
    }
    void Clear() { handlers_.clear(); }

private:
    struct Entry {
        int id;
        std::weak_ptr<const void> life;
        bool owned;
        const void* owner;
        int tag;
        Fn fn;
        bool removed = false;
    };
    int Add(std::weak_ptr<const void> life, bool owned, const void* owner, int tag, Fn fn) {
        // Events that are rarely raised (a language change) would otherwise keep the handlers
        // of every scene that ever subscribed.
        if (depth_ == 0) Compact();
        handlers_.push_back(Entry{++nextId_, std::move(life), owned, owner, tag, std::move(fn)});
        return nextId_;
    }
    void Compact() {
        std::erase_if(handlers_, [](const Entry& e) { return e.removed || (e.owned && e.life.expired()); });
    }
    std::vector<Entry> handlers_;
    int nextId_ = 0;
    int depth_ = 0;
};
