#include "model/Difficulties.h"

#include <cctype>

std::string_view LevelName(Level level) { return DifficultyOf(level).name; }

const DifficultyRow* FindDifficulty(std::string_view name) {
    auto same = [&](std::string_view other) {
        if (other.size() != name.size()) return false;
        for (size_t i = 0; i < name.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(name[i])) != std::tolower(static_cast<unsigned char>(other[i])))
                return false;
        return true;
    };
    for (const DifficultyRow& d : kDifficulties)
        if (same(d.name)) return &d;
    return nullptr;
}
