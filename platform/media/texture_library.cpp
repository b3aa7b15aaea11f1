/*
 * Loads readable textures on demand and remembers the outcome under the texture's name. A request
 * is answered from the cache if it can be; otherwise the name, file type and file size are checked
 * before the bytes are read and parsed. Failures are cached as null, so a bad name warns once and
 * is not tried again, even after the root changes.
 */
#include "platform/media/texture_library.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/core/world.h"
#include "platform/resources/resources.h"

namespace pl {

namespace {
// Pictures larger than this are refused before they are read.
constexpr std::uintmax_t kMaxFileBytes = 3u * Texture2D::kMaxSide * Texture2D::kMaxSide + 64;
}  // namespace

const Texture2D* TextureLibrary::Load(std::string_view name) {
    if (auto it = cache_.find(name); it != cache_.end()) return it->second.get();
    std::unique_ptr<Texture2D> texture;
    std::string error;
    // The name becomes a file path: only a plain relative one is followed.
    if (!Resources::IsValidPath(name)) {
        error = "not a texture name";
    } else {
        namespace fs = std::filesystem;
        const fs::path file = fs::path(root_) / "textures" / (std::string(name) + ".ppm");
        std::error_code ec;
        const bool regular = fs::is_regular_file(file, ec);
        const std::uintmax_t size = regular ? fs::file_size(file, ec) : 0;
        if (!regular || ec) {
            error = "no file " + file.string();
        } else if (size > kMaxFileBytes) {
            error = "file too large";
        } else {
            std::ifstream in(file, std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            auto read = std::make_unique<Texture2D>();
            if (read->ReadPpm(bytes, error)) texture = std::move(read);
        }
    }
    if (!texture) world_.log().Warning("texture '" + std::string(name) + "': " + error);
    // The pointer is taken before the move empties the unique_ptr. It stays valid as long as the
    // entry, because inserting into a map does not move the textures it owns.
    const Texture2D* out = texture.get();
    cache_.emplace(std::string(name), std::move(texture));
    return out;
}

}  // namespace pl
