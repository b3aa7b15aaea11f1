// Any bytes as a scene file, with the engine's components, the game's and a test component with a
// field of every kind. Either the file is refused with a SceneError and nothing of it stays in the
// world, or it loads, writes back out, loads again from what was written and plays a frame.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/game_types.h"
#include "fuzz/scene_fuzz_types.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/scene_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    pl::World world;
    RegisterGameTypes(world.types());
    world.types().Add<fuzzscene::Thing>();
    world.CreateObject("Before");
    try {
        pl::SceneLoader::LoadText(world, text, "fuzz.json");
    } catch (const pl::SceneError&) {
        fuzzscene::Require(world.objectCount() == 1 && world.roots().size() == 1);
        return 0;
    }
    const pl::Json written = pl::SceneWriter::WriteWorld(world);
    pl::World again;
    RegisterGameTypes(again.types());
    again.types().Add<fuzzscene::Thing>();
    try {
        pl::SceneLoader::LoadText(again, pl::SceneWriter::Text(written), "written.json");
    } catch (const pl::SceneError& e) {
        // A reference through two siblings of one name is fine until a path is written through them.
        fuzzscene::Require(e.reason().find("ambiguous") != std::string::npos);
    }
    world.Frame(1.0f / 60.0f);
    return 0;
}
