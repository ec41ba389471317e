// Ad campaign catalogue (ads/campaigns.json): any text gives campaigns that the card can be
// built from, or none; a field of the wrong type drops its campaign with a reason and never
// throws (it is read on a worker thread, where a throw ends the game).
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/Device.h"
#include "platform/LocalAdCard.h"
#include "platform/LocalAdNetwork.h"
#include "platform/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::SetQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> problems;
    const auto campaigns = LocalAdNetwork::ParseCatalogue(text, &problems);
    const auto j = nlohmann::json::parse(text, nullptr, false);
    const bool wellFormed = j.is_object() && j.contains("campaigns") && j["campaigns"].is_array();
    if (!wellFormed && !campaigns.empty()) __builtin_trap();
    if (wellFormed && campaigns.size() > j["campaigns"].size()) __builtin_trap();
    if (!j.is_object() && problems.empty()) __builtin_trap();  // a refusal says why
    for (const auto& c : campaigns) {
        if (c.app.empty() || c.posters.empty()) __builtin_trap();
        if (!c.link.empty() && !Device::IsSafeUrl(c.link)) __builtin_trap();
        for (const auto& [language, posters] : c.posters) {
            if (posters.empty()) __builtin_trap();
            for (const auto& p : posters)
                if (!std::isfinite(p.ratio) || p.ratio <= 0) __builtin_trap();
            // What the card does with them: the poster nearest the screen's shape.
            for (float screen : {0.5f, 1.0f, 16.0f / 9, 3.0f})
                if (!LocalAdCard::BestPoster(posters, screen)) __builtin_trap();
        }
    }
    return 0;
}
