// Any bytes as a picture file: it reads whole or not at all, and a picture read samples within its
// colours' range everywhere, edges and outside included.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_require.h"
#include "platform/media/texture2d.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pl::Texture2D t;
    std::string error;
    const bool ok = t.ReadPpm(std::string_view(reinterpret_cast<const char*>(data), size), error);
    fuzzreq::Require(ok == error.empty());
    if (!ok) {
        fuzzreq::Require(t.width() == 0);
        return 0;
    }
    fuzzreq::Require(t.width() > 0 && t.height() > 0);
    for (float u : {-1.0f, 0.0f, 0.37f, 1.0f, 2.0f})
        for (float v : {-1.0f, 0.5f, 1.0f, 2.0f}) {
            const pl::Color c = t.GetPixelBilinear(u, v);
            fuzzreq::Require(c.r >= 0 && c.r <= 1 && c.g >= 0 && c.g <= 1 && c.b >= 0 && c.b <= 1 &&
                             c.a == 1);
        }
    return 0;
}
