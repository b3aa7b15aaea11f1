#pragma once
// The persistent key-value store the game saves into: text keys to an integer, a float or a text.
// Reads see writes at once; Commit() makes everything written since the last commit durable in one
// step (the world calls it at the end of every frame).
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace pl {

using StoreValue = std::variant<std::int32_t, float, std::string>;

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    void SetInt(const std::string& key, std::int32_t value) { Put(key, value); }
    void SetFloat(const std::string& key, float value) { Put(key, value); }
    void SetString(const std::string& key, const std::string& value) { Put(key, value); }

    // Absent keys, and keys holding another kind of value, read as 0, 0.0 and "".
    std::int32_t GetInt(const std::string& key, std::int32_t fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& fallback = {}) const;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual std::optional<StoreValue> Get(const std::string& key) const = 0;
    virtual void Put(const std::string& key, StoreValue value) = 0;
    // Every key and value, sorted by key (dumps and tests).
    virtual std::vector<std::pair<std::string, StoreValue>> All() const = 0;
    // Makes the writes since the last commit durable. False when they could not be written; they
    // stay pending and the next commit tries again. Always true for the in-memory store.
    virtual bool Commit() { return true; }
    // Why the last Commit() failed; empty after one that succeeded.
    virtual std::string CommitError() const { return {}; }
};

}  // namespace pl
