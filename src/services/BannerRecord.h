#pragma once
// One banner record file opened for reading: a JSON object whose "type" names the record kind.
// BannersContent and BannersDownContent read their fields through it, so both treat a missing,
// malformed or foreign record, and a field of the wrong kind, the same way.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

class BannerRecord {
public:
    // None when the resource is missing, is not a JSON object, or its "type" is not `type`; the
    // reason is logged (main thread).
    static std::optional<BannerRecord> Open(const std::string& resourcePath, const std::string& type);

    // Copies field `key` into `out`; a missing field or one of the wrong kind (logged) leaves
    // `out` as it is (empty), so the look-ups later find nothing instead of failing the record.
    template <class T>
    void Read(const char* key, T& out) const {
        auto it = json_.find(key);
        if (it == json_.end()) return;
        try {
            out = it->template get<T>();
        } catch (const nlohmann::json::exception&) {
            WrongType(key);
        }
    }

private:
    BannerRecord(std::string path, nlohmann::json json) : path_(std::move(path)), json_(std::move(json)) {}
    void WrongType(const char* key) const;
    std::string path_;
    nlohmann::json json_;
};
