#include "platform/store/key_value_store.h"

namespace pl {

std::int32_t KeyValueStore::GetInt(const std::string& key, std::int32_t fallback) const {
    auto v = Get(key);
    if (!v) return fallback;
    auto* i = std::get_if<std::int32_t>(&*v);
    return i ? *i : fallback;
}

float KeyValueStore::GetFloat(const std::string& key, float fallback) const {
    auto v = Get(key);
    if (!v) return fallback;
    auto* f = std::get_if<float>(&*v);
    return f ? *f : fallback;
}

std::string KeyValueStore::GetString(const std::string& key, const std::string& fallback) const {
    auto v = Get(key);
    if (!v) return fallback;
    auto* s = std::get_if<std::string>(&*v);
    return s ? *s : fallback;
}

}  // namespace pl
