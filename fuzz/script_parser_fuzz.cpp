// Any bytes as a script. Either it is refused with a ScriptError naming a line within the text, or it
// parses; a parsed script that needs few frames is then played on the default world with the game's
// components, where it may fail only with a ScriptError.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string_view>

#include "core/game_types.h"
#include "fuzz/fuzz_require.h"
#include "platform/core/world.h"
#include "platform/scene/scene_catalog.h"
#include "platform/script/script_runner.h"

namespace {

std::int64_t FramesOf(const pl::Script& script) {
    std::int64_t frames = 0;
    for (const auto& c : script.commands()) {
        switch (c.op) {
            case pl::ScriptOp::Wait:
            case pl::ScriptOp::Drag:
                frames += static_cast<std::int64_t>(c.numbers.back() * 60) + 3;
                break;
            case pl::ScriptOp::Frames:
                frames += c.count;
                break;
            default:
                frames += 2;
                break;
        }
    }
    return frames;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    pl::World world;
    RegisterGameTypes(world.types());
    std::optional<pl::Script> script;
    try {
        script = pl::Script::Parse(text, "fuzz.txt", &world.types());
    } catch (const pl::ScriptError& e) {
        const auto lines = 1 + std::count(text.begin(), text.end(), '\n');
        fuzzreq::Require(e.line() >= 1 && e.line() <= lines);
        return 0;
    }
    if (FramesOf(*script) > 300) return 0;
    world.random().Seed(7);
    auto& scenes = world.Service<pl::SceneCatalog>();
    scenes.SetScene(0, std::string(PACKLIFE_ASSETS_DIR) + "/scenes/world.json");
    scenes.Load(0);
    std::ostringstream out;
    pl::ScriptRunner runner(world, std::move(*script), out);
    try {
        runner.RunToEnd();
    } catch (const pl::ScriptError&) {
    }
    return 0;
}
