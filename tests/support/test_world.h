#pragma once
// A world for tests: in-memory store, seeded random, helpers to step time.
#include <memory>

#include "platform/core/world.h"

namespace pltest {

class TestWorld {
public:
    explicit TestWorld(std::uint64_t seed = 1234) { world.random().Seed(seed); }
    // Steps whole frames of `frameDt` until `seconds` of real time have passed.
    void Advance(float seconds, float frameDt = 1.0f / 60.0f) { world.Run(seconds, frameDt); }
    void Frames(int n, float frameDt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) world.Frame(frameDt);
    }
    pl::World world;
};

}  // namespace pltest
