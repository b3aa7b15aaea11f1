/*
 * Keeps a Json behind a unique_ptr, so that moving only hands over the pointer, and a moved-from
 * value reads as null.
 */
#include "platform/core/json_value.h"

#include <nlohmann/json.hpp>

namespace pl {

JsonValue::JsonValue() : v_(std::make_unique<Json>()) {}
JsonValue::JsonValue(Json v) : v_(std::make_unique<Json>(std::move(v))) {}
JsonValue::JsonValue(const JsonValue& o) : v_(std::make_unique<Json>(o.get())) {}
JsonValue::JsonValue(JsonValue&& o) noexcept = default;
JsonValue& JsonValue::operator=(const JsonValue& o) {
    get() = o.get();
    return *this;
}
JsonValue& JsonValue::operator=(JsonValue&& o) noexcept = default;
JsonValue& JsonValue::operator=(Json v) {
    get() = std::move(v);
    return *this;
}
JsonValue::~JsonValue() = default;

const Json& JsonValue::get() const {
    static const Json null;
    return v_ ? *v_ : null;
}
Json& JsonValue::get() {
    // A moved-from object has no Json, so writing to it, as both copying assignments do, first
    // creates one.
    if (!v_) v_ = std::make_unique<Json>();
    return *v_;
}

}  // namespace pl
