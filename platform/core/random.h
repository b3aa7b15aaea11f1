#pragma once
// The one injectable random generator. Integer ranges exclude the upper bound, float ranges include
// both. Tests seed it, or script the exact sequence of unit draws it returns.
#include <cstdint>
#include <deque>

#include "platform/core/math.h"

namespace pl {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);

    // Uniform in [0, 1], both ends included.
    float value();
    // [lo, hi] for floats; [lo, hi) for integers (lo when hi <= lo).
    float Range(float lo, float hi);
    int Range(int lo, int hi);
    Vector2 insideUnitCircle();
    Vector3 insideUnitSphere();
    Vector3 onUnitSphere();
    std::uint32_t NextUInt();

    // Scripted draws: each following unit draw (value, Range, and the draws inside the vector helpers)
    // takes the next of these instead of the generator, until they run out.
    void Script(std::initializer_list<float> units) { scripted_.insert(scripted_.end(), units); }
    void ScriptOne(float unit) { scripted_.push_back(unit); }
    void ClearScript() { scripted_.clear(); }
    size_t scriptedLeft() const { return scripted_.size(); }

private:
    float Unit();
    std::uint64_t s_[2] = {1, 2};
    std::deque<float> scripted_;
};

}  // namespace pl
