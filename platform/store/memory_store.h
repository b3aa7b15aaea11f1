#pragma once
// The in-memory store: what tests use.
#include <map>

#include "platform/store/key_value_store.h"

namespace pl {

class MemoryStore : public KeyValueStore {
public:
    bool HasKey(const std::string& key) const override { return values_.count(key) > 0; }
    void DeleteKey(const std::string& key) override { values_.erase(key); }
    std::optional<StoreValue> Get(const std::string& key) const override {
        auto it = values_.find(key);
        if (it == values_.end()) return std::nullopt;
        return it->second;
    }
    void Put(const std::string& key, StoreValue value) override { values_[key] = std::move(value); }
    std::vector<std::pair<std::string, StoreValue>> All() const override {
        return {values_.begin(), values_.end()};
    }

private:
    std::map<std::string, StoreValue> values_;
};

}  // namespace pl
