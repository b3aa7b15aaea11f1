/*
 * Reads a JSON resource table and answers lookups by path from it. Loading parses and checks the
 * whole text into a local map, then replaces the table in one move, so a SceneError part way
 * changes nothing. The Load overloads build on each other: LoadPrefab asks for an entry of its
 * kind, which goes through the plain lookup, and then finds the template in the world. A failed
 * lookup logs a warning and returns null.
 */
#include "platform/resources/resources.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/input_file.h"
#include "platform/core/input_quote.h"
#include "platform/core/world.h"
#include "platform/media/media_world.h"
#include "platform/scene/scene_error.h"
#include "platform/scene/scene_loader.h"

namespace pl {

namespace {

using Json = nlohmann::json;
// Counted in bytes, over the whole path with its slashes.
constexpr size_t kMaxPathLength = 256;
constexpr double kMaxClipSeconds = 86400;  // a day of sound is more than any clip

bool PathChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.' || c == ' ';
}

// Checks one table's entries and turns them into descriptors. It holds the file name so that each
// failure can name the file, the JSON pointer and the reason.
class TableReader {
public:
    explicit TableReader(std::string file) : file_(std::move(file)) {}

    [[noreturn]] void Fail(const std::string& pointer, const std::string& reason) const {
        throw SceneError(file_, pointer, reason);
    }

    // Returns a reference into the JSON entry, valid only while the document lives. A missing key
    // is reported at the entry, a wrong value at the key itself.
    const std::string& Text(const Json& entry, const char* key, const std::string& at) const {
        auto it = entry.find(key);
        if (it == entry.end()) Fail(at, std::string("missing \"") + key + "\"");
        if (!it->is_string() || it->get_ref<const std::string&>().empty())
            Fail(at + "/" + key, "expected a non-empty text");
        return it->get_ref<const std::string&>();
    }

    ResourceDescriptor Entry(const Json& e, const std::string& at) const {
        if (!e.is_object()) Fail(at, "expected an object");
        ResourceDescriptor d;
        d.path = Text(e, "path", at);
        if (!Resources::IsValidPath(d.path)) Fail(at + "/path", "not a resource path: " + QuoteInput(d.path));
        if (!ParseEnumText(Text(e, "kind", at), d.kind))
            Fail(at + "/kind", "expected audio, prefab or texture");
        // The name's key depends on the kind, so the kind has to be parsed first.
        const char* nameKey = d.kind == ResourceKind::AudioClip ? "clip"
                              : d.kind == ResourceKind::Prefab  ? "template"
                                                                : "texture";
        d.name = Text(e, nameKey, at);
        // A template is looked up by path in the scene, so it follows the path rules; clip and
        // texture names need only be non-empty.
        if (d.kind == ResourceKind::Prefab && !Resources::IsValidPath(d.name))
            Fail(at + "/template", "not an object path: " + QuoteInput(d.name));
        // Rejecting unknown keys turns a misspelling into an error instead of a silently ignored
        // value. A key of another kind fails too, such as "clip" or "length" on a prefab.
        for (auto it = e.begin(); it != e.end(); ++it) {
            const std::string& k = it.key();
            const bool known = k == "path" || k == "kind" || k == nameKey ||
                               (k == "length" && d.kind == ResourceKind::AudioClip);
            if (!known) Fail(at + "/" + k, "unknown key for a " + std::string(EnumText(d.kind)) + " entry");
        }
        if (auto it = e.find("length"); it != e.end()) {
            if (!it->is_number()) Fail(at + "/length", "expected a number of seconds");
            const double seconds = it->get<double>();
            // Tested as a double, before narrowing to float. A length of 0 is accepted and means
            // the same as leaving it out.
            if (!std::isfinite(seconds) || seconds < 0 || seconds > kMaxClipSeconds)
                Fail(at + "/length",
                     "expected 0 to " + std::to_string(static_cast<int>(kMaxClipSeconds)) + " seconds");
            d.length = static_cast<float>(seconds);
        }
        return d;
    }

private:
    std::string file_;
};

}  // namespace

bool Resources::IsValidPath(std::string_view path) {
    if (path.empty() || path.size() > kMaxPathLength) return false;
    size_t start = 0;
    // The <= lets a trailing slash fail: for "a/" the second round starts at 2, the path's size,
    // and finds an empty part. For "a/b" the start ends at 4, past the size of 3, and the loop
    // stops.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == ".." || part.front() == ' ' || part.back() == ' ')
            return false;
        for (char c : part)
            if (!PathChar(c)) return false;
        start = end + 1;
    }
    return true;
}

void Resources::LoadTable(const std::string& file) {
    std::string why;
    const std::optional<std::string> text = ReadInputFile(file, why);
    // An unreadable file has no place inside the document, so the pointer is empty.
    if (!text) throw SceneError(file, "", why);
    LoadTableText(*text, file);
}

void Resources::LoadTableText(std::string_view text, const std::string& fileName) {
    // The scene files' reader: the same places and reasons for a bad table as for a bad scene.
    const Json doc = SceneLoader::Parse(text, fileName);
    TableReader reader(fileName);
    if (!doc.is_object()) reader.Fail("", "expected an object");
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "resources") reader.Fail("/" + it.key(), "unknown key");
    auto list = doc.find("resources");
    if (list == doc.end() || !list->is_array()) reader.Fail("/resources", "expected a list of resources");

    std::map<std::string, ResourceDescriptor, std::less<>> table;
    for (size_t i = 0; i < list->size(); ++i) {
        const std::string at = "/resources/" + std::to_string(i);
        ResourceDescriptor d = reader.Entry((*list)[i], at);
        if (table.count(d.path)) reader.Fail(at + "/path", QuoteInput(d.path) + " is listed twice");
        // The key is a copy because the descriptor keeps its own path, which LoadPrefab's warning
        // uses.
        std::string key = d.path;
        table.emplace(std::move(key), std::move(d));
    }
    // Reached only when every entry has passed. The old entries go away here, so descriptor
    // pointers from earlier Load calls must not be kept across a reload.
    table_ = std::move(table);
}

const ResourceDescriptor* Resources::Load(std::string_view path) const {
    auto it = IsValidPath(path) ? table_.find(path) : table_.end();
    if (it == table_.end()) {
        // Only a well-formed path goes into the log as it is: the text may come from anywhere.
        world_.log().Warning(IsValidPath(path) ? "no resource at " + QuoteInput(path)
                                               : std::string("no resource at a malformed path"));
        return nullptr;
    }
    // A loaded clip plays for its own length.
    const ResourceDescriptor& d = it->second;
    // A length of 0 means the table gave none, and then the media layer is not told anything.
    if (d.kind == ResourceKind::AudioClip && d.length > 0)
        world_.Service<MediaWorld>().SetClipLength(d.name, d.length);
    return &d;
}

const ResourceDescriptor* Resources::Load(std::string_view path, ResourceKind kind) const {
    // The plain lookup has already warned about a missing path, so only a wrong kind is reported
    // here.
    const ResourceDescriptor* d = Load(path);
    if (d && d->kind != kind) {
        world_.log().Warning("resource " + QuoteInput(std::string(path)) + " is " +
                             std::string(EnumText(d->kind)) + ", not " + std::string(EnumText(kind)));
        return nullptr;
    }
    return d;
}

GameObject* Resources::LoadPrefab(std::string_view path) const {
    const ResourceDescriptor* d = Load(path, ResourceKind::Prefab);
    if (!d) return nullptr;
    // The scene is searched at each call, so the result follows its current objects. This is the
    // template itself, not a copy.
    GameObject* go = world_.Find(d->name);
    if (!go)
        world_.log().Warning("resource " + QuoteInput(d->path) + ": no template at " + QuoteInput(d->name));
    return go;
}

}  // namespace pl
