#pragma once
// A deed's identifier: 128 bits, written as 8-4-4-4-12 lower-case hexadecimal digits.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace pl {

class Guid {
public:
    Guid() = default;  // the nil identifier, all zeros

    // A random (version 4) identifier from four 32-bit draws of the given source.
    static Guid Generate(const std::function<std::uint32_t()>& draw);
    // Exactly 36 characters with hyphens at 8, 13, 18 and 23; hex digits of either case.
    static std::optional<Guid> Parse(std::string_view text);

    std::string ToString() const;
    bool isNil() const;
    const std::array<std::uint8_t, 16>& bytes() const { return bytes_; }

    friend bool operator==(const Guid&, const Guid&) = default;

private:
    std::array<std::uint8_t, 16> bytes_{};
};

}  // namespace pl
