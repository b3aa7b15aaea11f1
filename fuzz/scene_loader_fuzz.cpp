// Any bytes as a scene, with the engine's components, the game's and a test component with a field
// of every kind. Lines "###" split the input into files: the scene's own "fuzz.json", then "a.json",
// "sub/b.json", "sub/c.json", "p4.json", ..., held in memory so that includes are followed without
// touching the disk. Either the scene is refused with a SceneError and nothing of it stays in the
// world, or it loads, writes back out as one file, loads again from what was written and plays a
// frame.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "core/game_types.h"
#include "fuzz/scene_fuzz_types.h"
#include "platform/scene/scene_files.h"
#include "platform/scene/scene_loader.h"
#include "platform/scene/scene_writer.h"

namespace {

std::string FileName(std::size_t index) {
    static const char* const kNames[] = {"fuzz.json", "a.json", "sub/b.json", "sub/c.json"};
    return index < 4 ? kNames[index] : "p" + std::to_string(index) + ".json";
}

void AddFiles(std::string_view text, pl::SceneTexts& files) {
    constexpr std::string_view kSplit = "\n###\n";
    for (std::size_t index = 0;; ++index) {
        const std::size_t end = text.find(kSplit);
        files.Add(FileName(index), std::string(text.substr(0, end)));
        if (end == std::string_view::npos) return;
        text.remove_prefix(end + kSplit.size());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    pl::SceneTexts files;
    AddFiles(std::string_view(reinterpret_cast<const char*>(data), size), files);
    pl::World world;
    RegisterGameTypes(world.types());
    world.types().Add<fuzzscene::Thing>();
    world.CreateObject("Before");
    try {
        pl::SceneLoader::LoadFrom(world, files, FileName(0));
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
