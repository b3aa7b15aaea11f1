// The save store on disk: a frame of 1,000 writes including its commit, and reads of saved keys.
// store_raw_sqlite_bench.cpp writes the same frames on SQLite alone, in the same program.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/store_bench_frames.h"
#include "platform/store/sqlite_store.h"
#include "tests/platform/store/store_test_util.h"

namespace {

using bench_frames::Keys;
using bench_frames::kWritesPerFrame;

std::unique_ptr<pl::SqliteStore> OpenIn(const pl_test::TempDir& dir, benchmark::State& state) {
    std::string error;
    auto store = pl::SqliteStore::Open(dir.File("save.db"), &error);
    if (!store) state.SkipWithError(error.c_str());
    return store;
}

// A third each of ints, floats and texts, all changed every frame.
void WriteFrame(pl::KeyValueStore& store, const std::vector<std::string>& keys, int frame) {
    for (int i = 0; i < kWritesPerFrame; ++i) {
        switch (i % 3) {
            case 0:
                store.SetInt(keys[i], frame + i);
                break;
            case 1:
                store.SetFloat(keys[i], static_cast<float>(frame) * 0.5f + static_cast<float>(i));
                break;
            default:
                store.SetString(keys[i], "value " + std::to_string(frame));
        }
    }
}

// A frame of 1,000 writes and its commit.
void BM_FrameOf1000WritesWithCommit(benchmark::State& state, bool new_keys) {
    pl_test::TempDir dir;
    auto store = OpenIn(dir, state);
    if (!store) return;
    bench_frames::RunFrames(state, new_keys,
                            [&](const std::vector<std::string>& keys, int frame, std::string& error) {
                                WriteFrame(*store, keys, frame);
                                if (store->Commit()) return true;
                                error = store->CommitError();
                                return false;
                            });
}
BENCHMARK_CAPTURE(BM_FrameOf1000WritesWithCommit, overwrites, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FrameOf1000WritesWithCommit, new_keys, true)->Unit(benchmark::kMillisecond);

// 1,000 typed reads of saved keys: memory only, the disk is never touched.
void BM_1000Reads(benchmark::State& state) {
    pl_test::TempDir dir;
    auto store = OpenIn(dir, state);
    if (!store) return;
    const std::vector<std::string> keys = Keys("wolf.stat.");
    WriteFrame(*store, keys, 1);
    store->Commit();
    for (auto _ : state) {
        for (int i = 0; i < kWritesPerFrame; i += 3) {
            benchmark::DoNotOptimize(store->GetInt(keys[i]));
            if (i + 1 < kWritesPerFrame) benchmark::DoNotOptimize(store->GetFloat(keys[i + 1]));
            if (i + 2 < kWritesPerFrame) benchmark::DoNotOptimize(store->GetString(keys[i + 2]));
        }
    }
    state.SetItemsProcessed(state.iterations() * kWritesPerFrame);
}
BENCHMARK(BM_1000Reads)->Unit(benchmark::kMicrosecond);

// Opening a save of 10,000 keys: the integrity check and loading every value.
void BM_Open10000KeySave(benchmark::State& state) {
    pl_test::TempDir dir;
    {
        auto store = OpenIn(dir, state);
        if (!store) return;
        for (int frame = 0; frame < 10; ++frame)
            WriteFrame(*store, Keys("k" + std::to_string(frame) + "."), frame);
        store->Commit();
    }
    for (auto _ : state) benchmark::DoNotOptimize(OpenIn(dir, state));
}
BENCHMARK(BM_Open10000KeySave)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
