// Any bytes as a saved colour text, and the first 16 of them as a colour to save. Reading never
// fails (a bad text is white); whatever is read, and any colour at all, NaN bit patterns included,
// writes to a text that reads back bit for bit.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/save/color_codec.h"
#include "fuzz/fuzz_require.h"

namespace {

bool SameBits(const pl::Color& a, const pl::Color& b) {
    return std::bit_cast<std::uint32_t>(a.r) == std::bit_cast<std::uint32_t>(b.r) &&
           std::bit_cast<std::uint32_t>(a.g) == std::bit_cast<std::uint32_t>(b.g) &&
           std::bit_cast<std::uint32_t>(a.b) == std::bit_cast<std::uint32_t>(b.b) &&
           std::bit_cast<std::uint32_t>(a.a) == std::bit_cast<std::uint32_t>(b.a);
}

void RequireRoundTrip(const pl::Color& c, pl::Log& log) {
    const std::string text = ColorCodec::Encode(c);
    fuzzreq::Require(text.size() == 24);
    fuzzreq::Require(SameBits(ColorCodec::Decode(text, "again", log), c));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pl::Log log;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    RequireRoundTrip(ColorCodec::Decode(text, "fuzz", log), log);
    if (size >= 16) {
        float f[4];
        std::memcpy(f, data, sizeof f);
        RequireRoundTrip({f[0], f[1], f[2], f[3]}, log);
    }
    return 0;
}
