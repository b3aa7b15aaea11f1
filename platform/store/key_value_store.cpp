#include "platform/store/key_value_store.h"

namespace pl {

namespace {

// A key holding another kind of value reads as absent: the game never converts between kinds.
template <typename T>
T Read(const KeyValueStore& store, const std::string& key, const T& fallback) {
    std::optional<StoreValue> value = store.Get(key);
    const T* held = value ? std::get_if<T>(&*value) : nullptr;
    return held ? *held : fallback;
}

}  // namespace

std::int32_t KeyValueStore::GetInt(const std::string& key, std::int32_t fallback) const {
    return Read(*this, key, fallback);
}

float KeyValueStore::GetFloat(const std::string& key, float fallback) const {
    return Read(*this, key, fallback);
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& fallback) const {
    return Read(*this, key, fallback);
}

}  // namespace pl
