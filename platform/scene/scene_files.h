#pragma once
// Where a scene file and the files it includes come from: one root folder, and names in it written
// with '/' ("world/hud.json"). The loader turns an include into such a name and refuses those that
// climb out of the root before it asks for them. Each file is read and parsed once, so a scene that
// loads again uses what was read.
#include <map>
#include <string>
#include <utility>

#include "platform/core/field_codec.h"
#include "platform/core/json_value.h"

namespace pl {

class SceneFiles {
public:
    virtual ~SceneFiles() = default;

    // Why the file `name` cannot be included: "" when it can.
    virtual std::string Problem(const std::string& name) const = 0;
    // The name errors give the file.
    virtual std::string DisplayName(const std::string& name) const = 0;
    // The parsed file; malformed JSON throws SceneError naming it.
    const Json& Document(const std::string& name);

protected:
    virtual Json Read(const std::string& name) const = 0;

private:
    std::map<std::string, JsonValue> read_;
};

// Files in a folder on disk. A symbolic link may lead anywhere inside the folder, never out of it.
class SceneFolder final : public SceneFiles {
public:
    explicit SceneFolder(std::string root) : root_(std::move(root)) {}

    // The folder that holds the scene file at `path`, and the file's name in it.
    static std::pair<std::string, std::string> Split(const std::string& path);

    std::string Problem(const std::string& name) const override;
    std::string DisplayName(const std::string& name) const override;

protected:
    Json Read(const std::string& name) const override;

private:
    std::string root_;  // "" for the working folder
};

// Files held in memory, for tests and the fuzzer.
class SceneTexts final : public SceneFiles {
public:
    void Add(std::string name, std::string text) { texts_[std::move(name)] = std::move(text); }

    std::string Problem(const std::string& name) const override;
    std::string DisplayName(const std::string& name) const override { return name; }

protected:
    Json Read(const std::string& name) const override;

private:
    std::map<std::string, std::string> texts_;
};

}  // namespace pl
