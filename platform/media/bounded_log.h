#pragma once
// Records kept for readers (one-shots, shakes, floating texts) must not grow without end in a long
// run: past `capacity` entries the oldest half is dropped.
#include <utility>
#include <vector>

namespace pl {

template <class T>
void AppendBounded(std::vector<T>& log, T entry, size_t capacity) {
    if (capacity > 1 && log.size() >= capacity)
        log.erase(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(capacity / 2));
    log.push_back(std::move(entry));
}

}  // namespace pl
