#include "platform/core/field_codec.h"

#include "platform/core/game_object.h"

namespace pl {

std::string FieldSaveContext::PathOf(const GameObject& go) const {
    return go.path();
}

GameObject* OwnerObjectOf(const Object* o) {
    if (!o) return nullptr;
    if (auto* g = dynamic_cast<const GameObject*>(o)) return const_cast<GameObject*>(g);
    if (auto* c = dynamic_cast<const Component*>(o)) return &c->gameObject();
    if (auto* t = dynamic_cast<const Transform*>(o)) return &t->gameObject();
    return nullptr;
}

namespace codec {

float NumberAsFloat(const Json& j, FieldLoadContext& ctx) {
    if (!j.is_number()) ctx.Fail("expected a number");
    double d = j.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > 3.4e38) ctx.Fail("number out of range");
    return static_cast<float>(d);
}

std::int64_t NumberAsInteger(const Json& j, FieldLoadContext& ctx, std::int64_t lo, std::int64_t hi) {
    if (j.is_number_integer()) {
        if (j.is_number_unsigned()) {
            auto u = j.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(hi)) ctx.Fail("integer out of range");
            return static_cast<std::int64_t>(u);
        }
        auto v = j.get<std::int64_t>();
        if (v < lo || v > hi) ctx.Fail("integer out of range");
        return v;
    }
    if (j.is_number_float()) {
        double d = j.get<double>();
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
        PointerScope scope(ctx, std::to_string(i));
        out.push_back(NumberAsFloat(j[i], ctx));
    }
    return out;
}

}  // namespace codec

void FieldCodec<Color>::Load(Color& c, const Json& j, FieldLoadContext& ctx) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        if ((s.size() != 7 && s.size() != 9) || s[0] != '#')
            ctx.Fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
        float v[4] = {1, 1, 1, 1};
        // Two hexadecimal digits per channel, nothing else (no signs or blanks).
        auto digit = [&](char ch) -> int {
            if (ch >= '0' && ch <= '9') return ch - '0';
            if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
            if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
            ctx.Fail("bad hexadecimal digits in colour");
            return 0;
        };
        for (size_t i = 0; i + 1 < s.size(); i += 2)
            v[i / 2] = static_cast<float>(digit(s[i + 1]) * 16 + digit(s[i + 2])) / 255.0f;
        c = {v[0], v[1], v[2], v[3]};
        return;
    }
    auto n = codec::Numbers(j, ctx, 3, 4);
    c = {n[0], n[1], n[2], n.size() == 4 ? n[3] : 1.0f};
}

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
