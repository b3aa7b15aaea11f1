// Any bytes as a saved colour text, and the first 16 of them as a colour to save. Reading never
// fails (a bad text is white) and never gives a NaN or an infinity; whatever is read, and any finite
// colour, writes to a text that reads back bit for bit, and a component that is not finite reads as 1.
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/save/color_codec.h"
#include "fuzz/fuzz_require.h"

namespace {

bool SameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

void RequireRoundTrip(const pl::Color& c, pl::Log& log) {
    const std::string text = ColorCodec::Encode(c);
    fuzzreq::Require(text.size() == 24);
    const pl::Color back = ColorCodec::Decode(text, "again", log);
    const float in[] = {c.r, c.g, c.b, c.a}, out[] = {back.r, back.g, back.b, back.a};
    for (int k = 0; k < 4; ++k) fuzzreq::Require(SameBits(out[k], std::isfinite(in[k]) ? in[k] : 1.0f));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pl::Log log;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const pl::Color read = ColorCodec::Decode(text, "fuzz", log);
    fuzzreq::Require(std::isfinite(read.r) && std::isfinite(read.g) && std::isfinite(read.b) &&
                     std::isfinite(read.a));
    RequireRoundTrip(read, log);
    if (size >= 16) {
        float f[4];
        std::memcpy(f, data, sizeof f);
        RequireRoundTrip({f[0], f[1], f[2], f[3]}, log);
    }
    return 0;
}
