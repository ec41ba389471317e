// Frame cost on the software surface at 1080x1920 (a large phone): an empty frame, the demo
// screen redrawn every frame, and a demo frame in which nothing changed (not redrawn).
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

void BM_DemoFrame_1080x1920(benchmark::State& state) {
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
BENCHMARK(BM_DemoFrame_1080x1920)->Unit(benchmark::kMillisecond);

void BM_DemoFrameUnchanged_1080x1920(benchmark::State& state) {
    Log::SetQuiet(true);
    World world;
    auto loop = HeadlessLoop::Create(world, kSize);
    RegisterScenes(world);
    world.LoadSceneNow(SceneIndex::MainMenu);
    loop->RunFrames(2);
    for (auto _ : state) loop->Step();
}
BENCHMARK(BM_DemoFrameUnchanged_1080x1920)->Unit(benchmark::kMicrosecond);
}  // namespace
