// Any bytes as a script. Either it is refused with a ScriptError naming a line within the text, or it
// parses; a parsed script that needs few frames is then run against a small scene, where it may fail
// only with a ScriptError.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <sstream>
#include <string_view>

#include "fuzz/scene_fuzz_types.h"
#include "platform/scene/scene_loader.h"
#include "platform/script/script_runner.h"

namespace {

const char* kScene = R"({"objects": [
  {"name": "UI", "children": [{"name": "Play", "components": [{"type": "Thing"}]}]},
  {"name": "World", "children": [
    {"name": "Wolf", "position": [0, 0, 10], "components": [{"type": "Thing"}]},
    {"name": "Den", "components": [{"type": "Thing", "fields": {"buddy": "World/Wolf"}}]}
  ]}
]})";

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
    world.types().Add<fuzzscene::Thing>();
    std::optional<pl::Script> script;
    try {
        script = pl::Script::Parse(text, "fuzz.txt", &world.types());
    } catch (const pl::ScriptError& e) {
        const auto lines = 1 + std::count(text.begin(), text.end(), '\n');
        fuzzscene::Require(e.line() >= 1 && e.line() <= lines);
        return 0;
    }
    if (FramesOf(*script) > 300) return 0;
    pl::SceneLoader::LoadText(world, kScene, "fuzz_scene.json");
    std::ostringstream out;
    pl::ScriptRunner runner(world, std::move(*script), out);
    try {
        runner.RunToEnd();
    } catch (const pl::ScriptError&) {
    }
    return 0;
}
