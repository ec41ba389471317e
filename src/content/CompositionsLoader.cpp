/*
 * Loads level files by name through Resources and LevelFileReader, either one at a time into
 * `figures` or as a batch on the shared worker pool. A single load parses into a private list and
 * swaps it in only when the parse succeeds. For a batch, PrepareLevels hands `batch_` to the
 * workers, and FinishBatch has to wait for them before the caller's side touches it again, be it
 * in the next batch, in LoadLevelsFromJSON2 or in the destructor.
 */
#include "content/CompositionsLoader.h"

#include <utility>

#include "content/LevelFileReader.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/WorkerPool.h"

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

// The workers write through `this`, so the object must not go away while a batch is running.
CompositionsLoader::~CompositionsLoader() { FinishBatch(); }

void CompositionsLoader::PrepareLevels(Level level, const std::vector<int>& numbers) {
    FinishBatch();
    // The size is settled before the workers start, since a resize could move entries they are
    // writing to. Surplus entries of a longer batch are trimmed by LoadLevelsFromJSON2.
    if (batch_.size() < numbers.size()) batch_.resize(numbers.size());
    for (size_t i = 0; i < numbers.size(); ++i) batch_[i].resource = ResourceName(level, numbers[i]);
    Resources::Root();  // located here, on the caller's thread, before the workers read it
    pendingLevel_ = level;
    pendingNumbers_ = numbers;
    pending_ = WorkerPool::Shared().Start(numbers.size(), [this](size_t i) {
        // Only this level's own entry is written here; the logging waits for the caller.
        BatchLevel& b = batch_[i];
        b.reason.clear();
        auto text = Resources::LoadText(b.resource, &b.reason);
        std::string areaSize;
        b.ok = text && LevelFileReader::Read(*text, b.figures, b.title, areaSize, b.reason);
        // A failed read can leave a partial list, which must not pass for a composition.
        if (!b.ok) b.figures.clear();
    });
}

void CompositionsLoader::FinishBatch() {
    // The handle is zeroed as it is passed on, so a batch is waited for once and further calls do
    // nothing.
    if (pending_) WorkerPool::Shared().Wait(std::exchange(pending_, 0));
}

const std::vector<CompositionsLoader::BatchLevel>& CompositionsLoader::LoadLevelsFromJSON2(Level level,
                                                                                        const std::vector<int>& numbers) {
    // Order counts too: after preparing {1, 2}, asking for {2, 1} reads anew.
    const bool prepared = pending_ && pendingLevel_ == level && pendingNumbers_ == numbers;
    if (!prepared) PrepareLevels(level, numbers);
    FinishBatch();
    batch_.resize(numbers.size());
    for (size_t i = 0; i < numbers.size(); ++i)
        if (!batch_[i].ok)
            Log::Error(LevelLoadResult::Failure(level, numbers[i], batch_[i].resource, batch_[i].reason).Message());
    return batch_;
}

ColorIndex CompositionsLoader::StrToColorIndex(const std::string& color) {
    // A word's position in kColorWords is cast to the enum, so both have to keep the same order.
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
