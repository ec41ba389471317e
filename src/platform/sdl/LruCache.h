#pragma once
// A bounded map that forgets the least recently used entries when full. Each entry has a
// weight (1 unless given) and the capacity bounds their sum, so the renderer can bound its
// sprite and text textures by bytes and its opened fonts by count; a long session does not
// grow. The newest entry always stays, even when it alone weighs more than the capacity.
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
        return &it->second->value;
    }
    // Stores a value, evicting the oldest entries beyond the capacity.
    Value& Put(const Key& key, Value value, size_t weight = 1) {
        if (auto it = index_.find(key); it != index_.end()) Drop(it->second);
        order_.push_front({key, std::move(value), weight});
        index_[key] = order_.begin();
        weight_ += weight;
        while (weight_ > capacity_ && order_.size() > 1) Drop(std::prev(order_.end()));
        return order_.front().value;
    }
    // More weight for the entry of `key` (it grew: a second picture made for it), evicting the
    // oldest others beyond the capacity.
    void AddWeight(const Key& key, size_t more) {
        auto it = index_.find(key);
        if (it == index_.end()) return;
        order_.splice(order_.begin(), order_, it->second);
        it->second->weight += more;
        weight_ += more;
        while (weight_ > capacity_ && order_.size() > 1) Drop(std::prev(order_.end()));
    }
    // A new capacity; entries beyond it go at once.
    void SetCapacity(size_t capacity) {
        capacity_ = capacity ? capacity : 1;
        while (weight_ > capacity_ && order_.size() > 1) Drop(std::prev(order_.end()));
    }
    void Clear() {
        if (release_)
            for (auto& e : order_) release_(e.value);
        order_.clear();
        index_.clear();
        weight_ = 0;
    }
    size_t Size() const { return order_.size(); }
    size_t Weight() const { return weight_; }
    size_t Capacity() const { return capacity_; }

private:
    struct Entry {
        Key key;
        Value value;
        size_t weight;
    };
    void Drop(typename std::list<Entry>::iterator it) {
        if (release_) release_(it->value);
        weight_ -= it->weight;
        index_.erase(it->key);
        order_.erase(it);
    }

    size_t capacity_;
    size_t weight_ = 0;
    Release release_;
    std::list<Entry> order_;
    std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index_;
};
