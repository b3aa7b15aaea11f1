#pragma once
// The in-memory store: what tests use, and the values the SQLite store keeps in memory.
#include <map>

#include "platform/store/key_value_store.h"

namespace pl {

class MemoryStore : public KeyValueStore {
public:
    bool HasKey(const std::string& key) const override { return values_.count(key) > 0; }
    void DeleteKey(const std::string& key) override { values_.erase(key); }
    std::optional<StoreValue> Get(const std::string& key) const override;
    void Put(const std::string& key, StoreValue value) override { values_[key] = std::move(value); }
    std::vector<std::pair<std::string, StoreValue>> All() const override;

protected:
    // The value held for `key` without copying it, or null.
    const StoreValue* Find(const std::string& key) const;

private:
    std::map<std::string, StoreValue> values_;
};

}  // namespace pl
