#pragma once
// The frames both store benchmarks write, through the store and on SQLite alone: 1,000 keys a frame,
// the same keys rewritten each frame (a running game) or keys new to the file each frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace bench_frames {

constexpr int kWritesPerFrame = 1000;

inline std::vector<std::string> Keys(const std::string& stem) {
    std::vector<std::string> keys;
    for (int i = 0; i < kWritesPerFrame; ++i) keys.push_back(stem + std::to_string(i));
    return keys;
}

// Runs `frame(keys, number)` once an iteration; it returns false with the reason to stop.
template <class Frame>
void RunFrames(benchmark::State& state, bool new_keys, Frame&& frame) {
    std::vector<std::string> keys = Keys("wolf.stat.");
    int number = 0;
    std::string error;
    for (auto _ : state) {
        ++number;
        if (new_keys) {
            state.PauseTiming();
            keys = Keys("frame." + std::to_string(number) + ".");
            state.ResumeTiming();
        }
        if (!frame(keys, number, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kWritesPerFrame);
}

}  // namespace bench_frames
