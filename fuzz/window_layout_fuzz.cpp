// Any bytes as the window's layout file. Either it is refused with a SceneError naming the file, or
// it reads whole with a reach in range and finite swatches; any name then has a swatch colour.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/fuzz_require.h"
#include "platform/scene/scene_error.h"
#include "platform/window/window_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    pl::WindowLayout layout;
    try {
        layout = pl::WindowLayout::Parse(text, "fuzz.json");
    } catch (const pl::SceneError& e) {
        fuzzreq::Require(e.file() == "fuzz.json");
        return 0;
    }
    fuzzreq::Require(layout.stickReach > 0 && layout.stickReach <= 10000);
    for (const auto& [name, c] : layout.swatches)
        fuzzreq::Require(std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) &&
                         std::isfinite(c.a));
    const pl::Color c = layout.Swatch(text.substr(0, 64));
    fuzzreq::Require(std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a));
    return 0;
}
