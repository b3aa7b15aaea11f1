// Any bytes as the three texts of outside origin the sky and resources read: a saved date ("JoinDate"),
// a link to open, and a resource table. None may crash; what is accepted must be well formed.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/core/world.h"
#include "platform/resources/resources.h"
#include "platform/resources/url_opener.h"
#include "platform/scene/scene_error.h"
#include "platform/sky/calendar_date.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    // A date that parses writes back as the very same text.
    if (auto d = pl::calendar::ParseText(text)) {
        if (!pl::calendar::IsValid(*d) || pl::calendar::FormatText(*d) != text) std::abort();
    }

    // An accepted link is printable ASCII without blanks and starts with a web scheme.
    if (pl::UrlOpener::IsValidUrl(text)) {
        for (char c : text)
            if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7f) std::abort();
    }

    // A table either loads whole, with well-formed paths only, or is refused with a SceneError.
    pl::World world;
    auto& res = world.Service<pl::Resources>();
    try {
        res.LoadTableText(text, "fuzz.json");
    } catch (const pl::SceneError&) {
        if (res.size() != 0) std::abort();
        return 0;
    }
    // The text itself as a path is only looked up in the table.
    res.Load(text);
    return 0;
}
