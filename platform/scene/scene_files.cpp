/*
 * Supplies parsed scene files by name from a disk folder or from memory. Document caches in the
 * base class what the Read of the derived class returns, while Problem tells beforehand whether a
 * name can be read.
 */
#include "platform/scene/scene_files.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/scene/scene_loader.h"

namespace pl {

namespace fs = std::filesystem;

const Json& SceneFiles::Document(const std::string& name) {
    auto it = read_.find(name);
    // If Read throws, nothing is stored and the next request reads again. Adding entries to a
    // std::map does not move the existing ones.
    if (it == read_.end()) it = read_.emplace(name, Read(name)).first;
    return it->second;
}

std::pair<std::string, std::string> SceneFolder::Split(const std::string& path) {
    const fs::path p(path);
    return {p.parent_path().string(), p.filename().string()};
}

std::string SceneFolder::DisplayName(const std::string& name) const {
    return root_.empty() ? name : (fs::path(root_) / name).string();
}

std::string SceneFolder::Problem(const std::string& name) const {
    std::error_code ec;
    const fs::path root = root_.empty() ? fs::path(".") : fs::path(root_);
    const fs::file_status status = fs::status(root / name, ec);
    if (!fs::exists(status)) return "no such file";
    if (!fs::is_regular_file(status)) return "not a file";
    // The name itself stays inside the folder; only a link on the way can lead out.
    const fs::path realRoot = fs::canonical(root, ec);
    // Skipped when the root failed to resolve, so that its error stays in `ec`.
    const fs::path real = ec ? fs::path() : fs::canonical(root / name, ec);
    if (ec) return "cannot resolve the path: " + ec.message();
    const fs::path inside = real.lexically_relative(realRoot);
    // With root /s and a target /t/a.json the relative path is "../t/a.json", whose first part
    // gives it away.
    if (inside.empty() || *inside.begin() == "..") return "a symbolic link leads out of the scene folder";
    return "";
}

Json SceneFolder::Read(const std::string& name) const {
    return SceneLoader::ReadFile(DisplayName(name));
}

std::string SceneTexts::Problem(const std::string& name) const {
    return texts_.count(name) ? "" : "no such file";
}

Json SceneTexts::Read(const std::string& name) const {
    auto it = texts_.find(name);
    // An unknown name is parsed as empty text, which is malformed JSON and throws SceneError.
    return SceneLoader::Parse(it == texts_.end() ? std::string_view() : std::string_view(it->second), name);
}

}  // namespace pl
