#pragma once
// A JSON value held behind a pointer, for structs that carry one (a script's `set` value, a read
// scene) without every file that includes them paying for the JSON library. Reads as a const Json&;
// where it is filled or read, include <nlohmann/json.hpp>.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <type_traits>

namespace pl {

using Json = nlohmann::json;

class JsonValue {
public:
    JsonValue();  // null
    explicit JsonValue(Json v);
    JsonValue(const JsonValue& o);
    JsonValue(JsonValue&& o) noexcept;
    JsonValue& operator=(const JsonValue& o);
    JsonValue& operator=(JsonValue&& o) noexcept;
    JsonValue& operator=(Json v);
    ~JsonValue();

    const Json& get() const;
    Json& get();
    operator const Json&() const { return get(); }
    const Json* operator->() const { return &get(); }
    template <class Key>
    decltype(auto) operator[](const Key& k) const {
        return get()[k];
    }
    template <class T>
    requires(!std::is_same_v<T, JsonValue>) friend bool operator==(const JsonValue& a, const T& b) {
        return a.get() == b;
    }

private:
    std::unique_ptr<Json> v_;  // empty only once moved from, and then it reads as null
};

}  // namespace pl
