#pragma once
// The in-memory store: what tests use, and the values the SQLite store keeps in memory.
#include <string>
#include <unordered_map>

#include "platform/store/key_value_store.h"

namespace pl {

class MemoryStore : public KeyValueStore {
public:
    bool HasKey(const std::string& key) const override { return Find(key) != nullptr; }
    void DeleteKey(const std::string& key) override { slots_.erase(key); }
    std::optional<StoreValue> Get(const std::string& key) const override;
    void Put(const std::string& key, StoreValue value) override;
    std::vector<std::pair<std::string, StoreValue>> All() const override;

protected:
    // A key's value with the marks a store that saves needs: one look-up finds both. A key deleted
    // since the last save stays, not live, until its deletion is saved.
    struct Slot {
        StoreValue value;
        bool live = true;
        bool dirty = false;  // written or deleted since the last save
    };
    using Slots = std::unordered_map<std::string, Slot>;

    // The live value held for `key` without copying it, or null.
    const StoreValue* Find(const std::string& key) const;

    Slots slots_;
};

}  // namespace pl
