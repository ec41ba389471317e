#include "content/CompositionsLoader.h"

#include "content/LevelFileReader.h"
#include "platform/Log.h"
#include "platform/Resources.h"

std::string LevelLoadResult::Message() const {
    return "level " + std::to_string(number_) + " of " + std::string(LevelName(level_)) +
           " could not be loaded: " + resource_ + ": " + reason_;
}

std::string CompositionsLoader::ResourceName(Level level, int count) {
    return "PointSourceJsons/" + std::string(LevelName(level)) + "/gc_level" + std::to_string(count);
}

LevelLoadResult CompositionsLoader::LoadLevelFromJSON2(Level level, int count) {
    const std::string resource = ResourceName(level, count);
    auto fail = [&](std::string reason) {
        auto result = LevelLoadResult::Failure(level, count, resource, std::move(reason));
        Log::Error(result.Message());
        return result;
    };
    std::string readError;
    auto text = Resources::LoadText(resource, &readError);
    if (!text) return fail(readError);
    std::string newTitle, newAreaSize, error;
    if (!LevelFileReader::Read(*text, scratch_, newTitle, newAreaSize, error)) return fail(error);
    // Swapping keeps `figures` the same list object and both lists' storage for the next load.
    figures.swap(scratch_);
    title = std::move(newTitle);
    areaSize = std::move(newAreaSize);
    return LevelLoadResult::Success(figures);
}

ColorIndex CompositionsLoader::StrToColorIndex(const std::string& color) {
    for (size_t i = 0; i < kColorWords.size(); ++i)
        if (color == kColorWords[i]) return static_cast<ColorIndex>(i);
    return ColorIndex::Red;
}

void CompositionsLoader::GetMaxLevelsDrawing() { StartRoutine(GetFiles()); }

Routine CompositionsLoader::GetFiles() {
    LevelDrawing counts;
    for (const DifficultyRow& d : Difficulties::All()) counts[d.level] = d.levelCount;
    stateManager->maxLevelDrawing = counts;
    co_return;
}
