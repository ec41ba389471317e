#pragma once
// The outcome of one level load: the composition, or why that level could not be loaded. A
// failed load offers no composition at all, so nothing partial reaches StateManager. Callers
// test it before use:
//
//   auto result = compositionsLoader->LoadLevelFromJSON2(level, number);
//   if (!result) { show or log result.Message(); stop the level start; }
//   else stateManager->currentComposition = *result;
#include <string>

#include "model/Figure.h"
#include "model/Level.h"

class LevelLoadResult {
public:
    static LevelLoadResult Success(Composition& figures) { return LevelLoadResult(&figures, Level::Easy, 0, {}, {}); }
    static LevelLoadResult Failure(Level level, int number, std::string resource, std::string reason) {
        return LevelLoadResult(nullptr, level, number, std::move(resource), std::move(reason));
    }

    bool Ok() const { return figures_ != nullptr; }
    explicit operator bool() const { return Ok(); }
    // The loader's own list, valid until its next load. Only after Ok().
    Composition& Value() const { return *figures_; }
    Composition& operator*() const { return *figures_; }
    Composition* operator->() const { return figures_; }

    Level level() const { return level_; }
    int number() const { return number_; }
    const std::string& Resource() const { return resource_; }  // e.g. PointSourceJsons/Easy/gc_level5
    const std::string& Reason() const { return reason_; }
    // "level 5 of Easy could not be loaded: PointSourceJsons/Easy/gc_level5: <reason>"
    std::string Message() const;

private:
    LevelLoadResult(Composition* figures, Level level, int number, std::string resource, std::string reason)
        : figures_(figures), level_(level), number_(number), resource_(std::move(resource)), reason_(std::move(reason)) {}
    Composition* figures_;
    Level level_;
    int number_;
    std::string resource_;
    std::string reason_;
};
