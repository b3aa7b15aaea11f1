#include "platform/store/memory_store.h"

namespace pl {

std::optional<StoreValue> MemoryStore::Get(const std::string& key) const {
    const StoreValue* value = Find(key);
    if (!value) return std::nullopt;
    return *value;
}

std::vector<std::pair<std::string, StoreValue>> MemoryStore::All() const {
    return {values_.begin(), values_.end()};
}

const StoreValue* MemoryStore::Find(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

}  // namespace pl
