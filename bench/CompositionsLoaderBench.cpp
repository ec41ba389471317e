// Level loading cost: a 60-segment level file read through the resources and turned into a
// composition (the collection screen does this once per thumbnail, the game at every level
// start). Goal: well under 50 us per load in a release build.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "content/CompositionsLoader.h"
#include "content/LevelFileReader.h"
#include "platform/Resources.h"
#include "platform/World.h"

namespace {
// A pretty-printed file like the level tool writes: 60 tasks, two named points each.
std::string SixtySegmentLevel() {
    std::string s = "{\n  \"area_size\": \"11x11\",\n  \"title\": \"Benchmark\",\n  \"tasks\": [\n";
    const char* colours[] = {"red", "orange", "yellow", "green", "cyan", "blue", "violet"};
    for (int i = 0; i < 60; ++i) {
        auto name = [](int k) {
            std::string letter(1, static_cast<char>('A' + k % 26));
            if (k >= 26) letter += std::to_string(k / 26);
            return letter;
        };
        // Appended piece by piece: `"literal" + text` makes g++ 12 -O3 warn (-Wrestrict) wrongly.
        auto end = [&](int k) {
            ((s += "        {\n          \"name\": \"") += name(k)) += "\",\n          \"x\": ";
            ((s += std::to_string(k % 11 - 5)) += ",\n          \"y\": ") += std::to_string(k * 7 % 11 - 5);
            s += "\n        }";
        };
        ((s += "    {\n      \"color\": \"") += colours[i / 9 % 7]) += "\",\n      \"points\": [\n";
        end(i);
        s += ",\n";
        end(i + 1);
        s += "\n      ]\n    }";
        s += i < 59 ? ",\n" : "\n";
    }
    return s + "  ]\n}\n";
}

// Points the resources at a temporary folder and back again, so benchmarks run after this one
// still find the shipped levels.
struct Fixture {
    std::filesystem::path root;
    std::string previousRoot = Resources::Root();
    Fixture() {
        root = std::filesystem::temp_directory_path() / ("gridpaper-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "PointSourceJsons" / "Hard");
        std::ofstream(root / "PointSourceJsons" / "Hard" / "gc_level60.json") << SixtySegmentLevel();
        Resources::SetRoot(root.string());
    }
    ~Fixture() {
        Resources::SetRoot(previousRoot);
        std::filesystem::remove_all(root);
    }
};
}  // namespace

static void BM_LoadLevelFromJSON2_60Segments(benchmark::State& state) {
    Fixture fixture;
    World world;
    auto* loader = world.SceneRoot()->AddChild("loader")->AddComponent<CompositionsLoader>();
    for (auto _ : state) {
        auto result = loader->LoadLevelFromJSON2(Level::Hard, 60);
        if (!result || result->size() != 60) state.SkipWithError("load failed");
        benchmark::DoNotOptimize(result->data());
    }
}
BENCHMARK(BM_LoadLevelFromJSON2_60Segments);

// Reads `text` once per iteration; the two reader benchmarks differ only in the text.
static void TimeReading(benchmark::State& state, const std::string& text) {
    Composition out;
    std::string title, area, error;
    for (auto _ : state) {
        if (!LevelFileReader::Read(text, out, title, area, error)) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

// The reading alone, without the file.
static void BM_LevelFileReader_60Segments(benchmark::State& state) {
    const std::string text = SixtySegmentLevel();
    TimeReading(state, text);
}
BENCHMARK(BM_LevelFileReader_60Segments);

// The same file without layout whitespace: what the reader costs beyond skipping indentation.
static void BM_LevelFileReader_60SegmentsCompact(benchmark::State& state) {
    std::string text;
    bool inString = false;
    for (char c : SixtySegmentLevel()) {
        if (c == '"') inString = !inString;
        if (inString || (c != ' ' && c != '\n')) text += c;
    }
    TimeReading(state, text);
}
BENCHMARK(BM_LevelFileReader_60SegmentsCompact);
