#pragma once
// Readable textures by name, read once from the assets folder: the texture "hue_value" is the file
// textures/hue_value.ppm under the root the runner sets. The engine knows texture names only; the
// pictures are the game's assets. A name that is not a plain path, a missing file or a bad picture
// is none, with a warning.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/world_service.h"
#include "platform/media/texture2d.h"

namespace pl {

class World;

class TextureLibrary : public WorldService {
public:
    explicit TextureLibrary(World& world) : world_(world) {}

    // The assets folder; textures already read stay.
    void SetRoot(std::string root) { root_ = std::move(root); }
    const std::string& root() const { return root_; }
    const Texture2D* Load(std::string_view name);

private:
    World& world_;
    std::string root_;
    std::map<std::string, std::unique_ptr<Texture2D>, std::less<>> cache_;  // none: could not be read
};

}  // namespace pl
