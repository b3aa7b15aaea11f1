/*
 * Serves reads from a hash map of slots and treats a slot that is not live as absent, so a key
 * whose deletion is still waiting to be saved shows up in neither Get nor All.
 */
#include "platform/store/memory_store.h"

#include <algorithm>

namespace pl {

std::optional<StoreValue> MemoryStore::Get(const std::string& key) const {
    const StoreValue* value = Find(key);
    if (!value) return std::nullopt;
    return *value;
}

void MemoryStore::Put(const std::string& key, StoreValue value) {
    Slot& slot = slots_[key];
    slot.value = std::move(value);
    slot.live = true;
}

std::vector<std::pair<std::string, StoreValue>> MemoryStore::All() const {
    std::vector<std::pair<std::string, StoreValue>> all;
    all.reserve(slots_.size());
    for (const auto& [key, slot] : slots_)
        if (slot.live) all.emplace_back(key, slot.value);
    // A hash map has no order to rely on; sorting by key makes the result independent of insertion
    // history.
    std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return all;
}

const StoreValue* MemoryStore::Find(const std::string& key) const {
    auto it = slots_.find(key);
    return it == slots_.end() || !it->second.live ? nullptr : &it->second.value;
}

}  // namespace pl
