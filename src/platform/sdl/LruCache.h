#pragma once
// A bounded map that forgets the least recently used entry when full. The renderer keeps its
// sprite textures, text textures and opened fonts in these so a long session does not grow.
#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

template <class Key, class Value, class Hash = std::hash<Key>>
class LruCache {
public:
    using Release = std::function<void(Value&)>;
    LruCache(size_t capacity, Release release) : capacity_(capacity ? capacity : 1), release_(std::move(release)) {}
    ~LruCache() { Clear(); }
    LruCache(const LruCache&) = delete;
    LruCache& operator=(const LruCache&) = delete;

    // The value for key (now the most recently used), or nullptr.
    Value* Find(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        order_.splice(order_.begin(), order_, it->second);
        return &it->second->second;
    }
    // Stores a value, evicting the oldest entries beyond the capacity.
    Value& Put(const Key& key, Value value) {
        if (auto it = index_.find(key); it != index_.end()) {
            if (release_) release_(it->second->second);
            order_.erase(it->second);
            index_.erase(it);
        }
        order_.emplace_front(key, std::move(value));
        index_[key] = order_.begin();
        while (order_.size() > capacity_) {
            auto& last = order_.back();
            if (release_) release_(last.second);
            index_.erase(last.first);
            order_.pop_back();
        }
        return order_.front().second;
    }
    void Clear() {
        if (release_)
            for (auto& e : order_) release_(e.second);
        order_.clear();
        index_.clear();
    }
    size_t Size() const { return order_.size(); }
    size_t Capacity() const { return capacity_; }

private:
    size_t capacity_;
    Release release_;
    std::list<std::pair<Key, Value>> order_;
    std::unordered_map<Key, typename std::list<std::pair<Key, Value>>::iterator, Hash> index_;
};
