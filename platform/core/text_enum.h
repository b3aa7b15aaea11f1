#pragma once
// Enums that scene files write as words ("soft", "trigger") rather than numbers, so a designer can
// read them. A type opts in with an EnumNames specialisation and one codec line:
//
//   template <> struct EnumNames<LightShadows> {
//       static constexpr std::array<std::pair<LightShadows, std::string_view>, 3> values{...};
//   };
//   template <> struct FieldCodec<LightShadows> : TextEnumCodec<LightShadows> {};
//
// The index of a word is accepted too, as older files wrote numbers.
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/field_codec.h"

namespace pl {

template <class E>
struct EnumNames;

template <class E>
std::string_view EnumText(E v) {
    for (const auto& [value, text] : EnumNames<E>::values)
        if (value == v) return text;
    return {};
}

template <class E>
bool ParseEnumText(std::string_view text, E& out) {
    for (const auto& [value, name] : EnumNames<E>::values)
        if (name == text) {
            out = value;
            return true;
        }
    return false;
}

template <class E>
struct TextEnumCodec : PlainCopy<E> {
    static Json Save(E v, FieldSaveContext&) { return std::string(EnumText(v)); }
    static void Load(E& v, const Json& j, FieldLoadContext& ctx) {
        const auto& values = EnumNames<E>::values;
        if (j.is_string()) {
            if (ParseEnumText(j.get<std::string>(), v)) return;
        } else if (j.is_number_integer()) {
            auto i = j.get<std::int64_t>();
            if (i >= 0 && i < static_cast<std::int64_t>(values.size())) {
                v = values[static_cast<size_t>(i)].first;
                return;
            }
        }
        std::string names;
        for (const auto& [value, name] : values) names += (names.empty() ? "" : ", ") + std::string(name);
        ctx.Fail("expected one of: " + names);
    }
};

}  // namespace pl
