/*
 * Holds the shared, non-template helpers for reading designer fields: checked number conversion,
 * the JSON pointer that error messages rely on, and the step from a reference to its game object.
 * Bad input ends in ctx.Fail, which throws, so code after a check can count on a valid value.
 */
#include "platform/core/field_codec.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/game_object.h"

namespace pl {

std::string FieldSaveContext::PathOf(const GameObject& go) const {
    return go.path();
}

// Gives null for null and for an object that is none of these three types. A component must
// already have its owner.
GameObject* OwnerObjectOf(const Object* o) {
    if (!o) return nullptr;
    if (auto* g = dynamic_cast<const GameObject*>(o)) return const_cast<GameObject*>(g);
    if (auto* c = dynamic_cast<const Component*>(o)) return &c->gameObject();
    if (auto* t = dynamic_cast<const Transform*>(o)) return &t->gameObject();
    return nullptr;
}

namespace detail {
void AppendField(std::vector<FieldSlot>& fields, FieldSlot&& f) {
    fields.push_back(std::move(f));
}
}  // namespace detail

namespace codec {

float NumberAsFloat(const Json& j, FieldLoadContext& ctx) {
    if (!j.is_number()) ctx.Fail("expected a number");
    double d = j.get<double>();
    // The limit lies just below the largest float, so the cast cannot overflow.
    if (!std::isfinite(d) || std::fabs(d) > 3.4e38) ctx.Fail("number out of range");
    return static_cast<float>(d);
}

std::int64_t NumberAsInteger(const Json& j, FieldLoadContext& ctx, std::int64_t lo, std::int64_t hi) {
    if (j.is_number_integer()) {
        if (j.is_number_unsigned()) {
            auto u = j.get<std::uint64_t>();
            // Compared as unsigned, so a value above the signed maximum cannot turn negative and
            // slip through. Only `hi` is tested, which relies on lo <= 0 and hi >= 0.
            if (u > static_cast<std::uint64_t>(hi)) ctx.Fail("integer out of range");
            return static_cast<std::int64_t>(u);
        }
        auto v = j.get<std::int64_t>();
        if (v < lo || v > hi) ctx.Fail("integer out of range");
        return v;
    }
    if (j.is_number_float()) {
        double d = j.get<double>();
        // 3.0 is read as 3, while 3.5 fails; NaN fails too, being unequal to itself.
        if (d != std::floor(d)) ctx.Fail("expected an integer");
        if (d < static_cast<double>(lo) || d > static_cast<double>(hi)) ctx.Fail("integer out of range");
        return static_cast<std::int64_t>(d);
    }
    ctx.Fail("expected an integer");
    return 0;
}

std::vector<float> Numbers(const Json& j, FieldLoadContext& ctx, size_t minCount, size_t maxCount) {
    if (!j.is_array() || j.size() < minCount || j.size() > maxCount) {
        ctx.Fail(minCount == maxCount ? "expected a list of " + std::to_string(minCount) + " numbers"
                                      : "expected a list of " + std::to_string(minCount) + " to " +
                                            std::to_string(maxCount) + " numbers");
    }
    std::vector<float> out;
    for (size_t i = 0; i < j.size(); ++i) {
        // Adds the index for this element only, so a bad third number is reported under "/2".
        PointerScope scope(ctx, std::to_string(i));
        out.push_back(NumberAsFloat(j[i], ctx));
    }
    return out;
}

}  // namespace codec

// Records the old length before appending, and the destructor cuts back to it, so scopes must end
// in reverse order. Escaping keeps a token to one segment: "a/b" becomes "/a~1b".
PointerScope::PointerScope(FieldLoadContext& ctx, const std::string& token)
    : ctx_(ctx), saved_(ctx.pointer.size()) {
    ctx.pointer += '/';
    for (char ch : token) {
        if (ch == '~')
            ctx.pointer += "~0";
        else if (ch == '/')
            ctx.pointer += "~1";
        else
            ctx.pointer += ch;
    }
}

}  // namespace pl
