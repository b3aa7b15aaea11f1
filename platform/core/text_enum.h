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
#include <array>
#include <string>
#include <string_view>
#include <type_traits>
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
struct TextEnumCodec : KindCodec<E> {
    static const FieldKind& Kind() {
        static constexpr auto words = [] {
            std::array<kinds::Words::Word, EnumNames<E>::values.size()> w{};
            for (size_t i = 0; i < w.size(); ++i)
                w[i] = {static_cast<std::int64_t>(EnumNames<E>::values[i].first),
                        EnumNames<E>::values[i].second};
            return w;
        }();
        static constexpr kinds::Words kind{words.data(), words.size(), sizeof(E),
                                           std::is_signed_v<std::underlying_type_t<E>>};
        return kind;
    }
};

}  // namespace pl
