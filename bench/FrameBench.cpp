// Frame cost on the software surface at 1080x1920 (a large phone): an empty frame, the main
// menu redrawn every frame, and a main-menu frame in which nothing changed (not redrawn).
#include <benchmark/benchmark.h>

#include "layouts/SceneTable.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "platform/World.h"
#include "platform/headless/HeadlessLoop.h"

namespace {
constexpr Vector2 kSize{1080, 1920};

void BM_EmptyFrame_1080x1920(benchmark::State& state) {
    Log::SetQuiet(true);
    World world;
    auto loop = HeadlessLoop::Create(world, kSize);
    for (auto _ : state) {
        Node::MarkDirty();  // force the redraw
        loop->Step();
    }
}
BENCHMARK(BM_EmptyFrame_1080x1920)->Unit(benchmark::kMillisecond);

void BM_MainMenuFrame_1080x1920(benchmark::State& state) {
    Log::SetQuiet(true);
    World world;
    auto loop = HeadlessLoop::Create(world, kSize);
    RegisterScenes(world);
    world.LoadSceneNow(SceneIndex::MainMenu);
    loop->RunFrames(2);  // textures made and cached
    for (auto _ : state) {
        Node::MarkDirty();
        loop->Step();
    }
}
BENCHMARK(BM_MainMenuFrame_1080x1920)->Unit(benchmark::kMillisecond);

void BM_MainMenuFrameUnchanged_1080x1920(benchmark::State& state) {
    Log::SetQuiet(true);
    World world;
    auto loop = HeadlessLoop::Create(world, kSize);
    RegisterScenes(world);
    world.LoadSceneNow(SceneIndex::MainMenu);
    loop->RunFrames(2);
    for (auto _ : state) loop->Step();
}
BENCHMARK(BM_MainMenuFrameUnchanged_1080x1920)->Unit(benchmark::kMicrosecond);
}  // namespace
