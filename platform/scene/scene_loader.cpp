#include "platform/scene/scene_loader.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <set>

#include "platform/core/input_file.h"
#include "platform/core/input_quote.h"
#include "platform/core/world.h"
#include "platform/scene/object_path.h"

namespace pl {

namespace {

// 1-based line and column of the character at 0-based `pos`.
void LineColumn(std::string_view text, size_t pos, int& line, int& column) {
    pos = std::min(pos, text.size());
    line = 1;
    size_t lineStart = 0;
    for (size_t i = 0; i < pos; ++i)
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    column = static_cast<int>(pos - lineStart) + 1;
}

// The library's text without its id and its idea of the place, and with the token it quotes (which
// may be megabytes of a bad word) cut short.
std::string LibraryReason(const std::string& what) {
    size_t at = what.find("column ");
    at = at == std::string::npos ? std::string::npos : what.find(": ", at);
    std::string reason = at == std::string::npos ? what : what.substr(at + 2);
    if (reason.rfind("[json.exception.", 0) == 0)
        if (size_t end = reason.find("] "); end != std::string::npos) reason.erase(0, end + 2);
    const size_t open = reason.find('\''), close = reason.rfind('\'');
    if (open == std::string::npos || close <= open) return reason;
    return reason.substr(0, open) + QuoteInput(std::string_view(reason).substr(open + 1, close - open - 1)) +
           reason.substr(close + 1);
}

// The parser keeps the last of two equal keys without a word; a designer who writes a field twice
// means something, so the loader refuses the file instead. This follows the parse to know where.
class DuplicateKeyWatch {
public:
    bool OnEvent(Json::parse_event_t event, const Json& parsed) {
        using E = Json::parse_event_t;
        switch (event) {
            case E::object_start:
                frames_.push_back({false, 0, {}, {}});
                break;
            case E::array_start:
                frames_.push_back({true, 0, {}, {}});
                break;
            case E::object_end:
            case E::array_end:
                if (!frames_.empty()) frames_.pop_back();
                if (!frames_.empty() && frames_.back().array) ++frames_.back().index;
                break;
            case E::key:
                if (!frames_.empty() && parsed.is_string()) {
                    Frame& top = frames_.back();
                    top.key = parsed.get<std::string>();
                    if (!top.keys.insert(top.key).second && !found_) {
                        found_ = true;
                        key_ = top.key;
                        for (const Frame& f : frames_) pointer_ /= f.array ? std::to_string(f.index) : f.key;
                    }
                }
                break;
            case E::value:
                if (!frames_.empty() && frames_.back().array) ++frames_.back().index;
                break;
        }
        return true;
    }
    bool found() const { return found_; }
    const std::string& key() const { return key_; }
    // Where the value being read now sits (the parser gives no place when a number overflows).
    std::string Current() const {
        Json::json_pointer at;
        for (const Frame& f : frames_) at /= f.array ? std::to_string(f.index) : f.key;
        return at.to_string();
    }
    std::string pointer() const { return pointer_.to_string(); }

private:
    struct Frame {
        bool array;
        size_t index;
        std::string key;
        std::set<std::string> keys;
    };
    std::vector<Frame> frames_;
    bool found_ = false;
    std::string key_;
    Json::json_pointer pointer_;
};

void RequireKnownKeys(const Json& j, std::initializer_list<const char*> known, FieldLoadContext& ctx,
                      const char* what) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool ok = false;
        for (const char* k : known) ok = ok || it.key() == k;
        if (ok) continue;
        std::string list;
        for (const char* k : known) list += std::string(list.empty() ? "" : ", ") + "\"" + k + "\"";
        PointerScope scope(ctx, it.key());
        ctx.Fail("unknown key " + QuoteInput(it.key()) + " (" + what + " has " + list + ")");
    }
}

// One file being loaded: the load context the field codecs report to, and the objects made so far.
class FileLoad final : public FieldLoadContext {
public:
    FileLoad(World& world, std::string file)
        : world_(world), file_(std::move(file)), layers_(world.layers()) {}

    [[noreturn]] void Fail(const std::string& reason) const override {
        throw SceneError(file_, pointer, reason);
    }

    void ResolveObject(const std::string& path, std::function<void(GameObject&)> assign) override {
        pending_.push_back({path, pointer, std::move(assign)});
    }

    std::vector<GameObject*> Run(const Json& scene) {
        if (!scene.is_object()) Fail("a scene is a JSON object with \"layers\" and \"objects\"");
        RequireKnownKeys(scene, {"layers", "objects"}, *this, "a scene");
        if (auto it = scene.find("layers"); it != scene.end()) {
            PointerScope scope(*this, "layers");
            ReadLayers(*it);
        }
        world_.BeginBatch();
        try {
            ForEachIn(scene, "objects", "objects", [&](const Json& o) { LoadObject(o, nullptr, 1); });
            ResolveReferences();
        } catch (...) {
            // Nothing of a bad file stays: none of its objects has woken yet, so they go silently.
            for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) world_.DiscardUnawoken(**it);
            world_.EndBatch();
            throw;
        }
        world_.layers() = layers_;
        world_.EndBatch();
        return roots_;
    }

private:
    struct Pending {
        std::string path;
        std::string pointer;
        std::function<void(GameObject&)> assign;
    };

    void ReadLayers(const Json& j) {
        if (!j.is_object()) Fail("expected an object of layer index to name, like {\"8\": \"Ground\"}");
        std::vector<std::pair<int, std::string>> named;
        for (auto it = j.begin(); it != j.end(); ++it) {
            PointerScope scope(*this, it.key());
            const std::string& k = it.key();
            const bool digits = !k.empty() && k.size() <= 2 &&
                                k.find_first_not_of("0123456789") == std::string::npos &&
                                (k.size() == 1 || k[0] != '0');
            const int index = digits ? std::stoi(k) : -1;
            if (index < 0 || index > 31) Fail("bad layer index " + QuoteInput(k) + " (expected 0 to 31)");
            if (!it->is_string() || it->get<std::string>().empty()) Fail("expected a layer name");
            layers_.SetName(index, it->get<std::string>());
            named.emplace_back(index, it->get<std::string>());
        }
        for (const auto& [index, name] : named)
            for (int other = 0; other < 32; ++other)
                if (other != index && layers_.LayerToName(other) == name) {
                    PointerScope scope(*this, std::to_string(index));
                    Fail("bad layer: the name " + QuoteInput(name) + " is also layer " +
                         std::to_string(other));
                }
    }

    int ReadLayer(const Json& j) {
        if (j.is_string()) {
            const int l = layers_.NameToLayer(j.get<std::string>());
            if (l < 0) Fail("bad layer: no layer is named " + QuoteInput(j.get<std::string>()));
            return l;
        }
        if (j.is_number_unsigned() && j.get<std::uint64_t>() <= 31)
            return static_cast<int>(j.get<std::uint64_t>());
        if (j.is_number()) Fail("bad layer: an index is 0 to 31");
        Fail("bad layer: expected a layer name or an index 0 to 31");
    }

    void LoadObject(const Json& j, GameObject* parent, int depth) {
        if (depth > SceneLoader::kMaxDepth)
            Fail("objects nest deeper than " + std::to_string(SceneLoader::kMaxDepth) + " levels");
        if (!j.is_object()) Fail("expected an object with a \"name\"");
        RequireKnownKeys(
            j, {"name", "tag", "layer", "active", "position", "rotation", "scale", "components", "children"},
            *this, "an object");
        std::string name;
        if (!Optional(j, "name", name)) Fail("an object needs a \"name\"");
        if (name.empty() || name.find('/') != std::string::npos) {
            PointerScope scope(*this, "name");
            Fail(name.empty() ? "an object's name may not be empty" : "an object's name may not contain '/'");
        }
        GameObject& go = world_.CreateObject(name, parent);
        if (!parent) roots_.push_back(&go);
        // Active first: components added to an inactive object must not see it active, even for a moment.
        if (bool active = true; Optional(j, "active", active)) go.SetActive(active);
        if (std::string tag; Optional(j, "tag", tag)) go.SetTag(std::move(tag));
        if (auto it = j.find("layer"); it != j.end()) {
            PointerScope scope(*this, "layer");
            go.SetLayer(ReadLayer(*it));
        }
        LoadTransform(j, go.transform());
        ForEachIn(j, "components", "components", [&](const Json& c) { LoadComponent(c, go); });
        ForEachIn(j, "children", "objects", [&](const Json& o) { LoadObject(o, &go, depth + 1); });
    }

    void LoadTransform(const Json& j, Transform& t) {
        if (Vector3 p; Optional(j, "position", p)) t.SetLocalPosition(p);
        if (Quaternion q; Optional(j, "rotation", q)) {
            // Four huge numbers normalise to nothing; a rotation must stay a rotation.
            const float n = Quaternion::Dot(q, q);
            PointerScope scope(*this, "rotation");
            if (!std::isfinite(n) || std::fabs(n - 1.0f) > 1e-3f) Fail("rotation out of range");
            t.SetLocalRotation(q);
        }
        if (Vector3 s = Vector3::one(); Optional(j, "scale", s)) t.SetLocalScale(s);
    }

    // Each item of the list j[key], when the key is there.
    template <class F>
    void ForEachIn(const Json& j, const char* key, const char* listOf, F&& each) {
        auto it = j.find(key);
        if (it == j.end()) return;
        PointerScope scope(*this, key);
        if (!it->is_array()) Fail(std::string("expected a list of ") + listOf);
        for (size_t i = 0; i < it->size(); ++i) {
            PointerScope item(*this, std::to_string(i));
            each((*it)[i]);
        }
    }

    // Reads j[key] through the field codec when the key is there.
    template <class T>
    bool Optional(const Json& j, const char* key, T& value) {
        auto it = j.find(key);
        if (it == j.end()) return false;
        PointerScope scope(*this, key);
        FieldCodec<T>::Load(value, *it, *this);
        return true;
    }

    void LoadComponent(const Json& j, GameObject& go) {
        if (!j.is_object()) Fail("expected a component object with a \"type\"");
        RequireKnownKeys(j, {"type", "enabled", "fields"}, *this, "a component");
        auto typeIt = j.find("type");
        if (typeIt == j.end()) Fail("a component needs a \"type\"");
        const TypeInfo* type = nullptr;
        {
            PointerScope scope(*this, "type");
            if (!typeIt->is_string()) Fail("expected a component type name");
            type = world_.types().Find(typeIt->get<std::string>());
            if (!type) Fail("unknown component type " + QuoteInput(typeIt->get<std::string>()));
            if (!type->create) Fail("component type '" + type->name + "' cannot be made (it is abstract)");
        }
        Component& c = go.AddComponent(*type);
        if (bool enabled = true; Optional(j, "enabled", enabled)) c.SetEnabled(enabled);
        if (auto it = j.find("fields"); it != j.end()) {
            PointerScope scope(*this, "fields");
            if (!it->is_object()) Fail("expected an object of field values");
            for (auto f = it->begin(); f != it->end(); ++f) {
                PointerScope field(*this, f.key());
                const FieldInfo* info = type->FindField(f.key());
                if (!info) Fail("unknown field " + QuoteInput(f.key()) + " of " + type->name);
                info->load(c, f.value(), *this);
            }
        }
    }

    void ResolveReferences() {
        for (size_t i = 0; i < pending_.size(); ++i) {
            Pending& p = pending_[i];
            pointer = p.pointer;
            PathLookup found = FindUniquePath(roots_, p.path);
            if (!found.object)
                Fail((found.ambiguous ? "ambiguous reference: " : "dangling reference: ") + found.error);
            p.assign(*found.object);
        }
        pointer.clear();
    }

    World& world_;
    std::string file_;
    LayerTable layers_;  // the world's table with the file's names, put in place once the load holds
    std::vector<GameObject*> roots_;
    std::vector<Pending> pending_;
};

}  // namespace

Json SceneLoader::Parse(std::string_view text, const std::string& fileName) {
    DuplicateKeyWatch watch;
    Json doc;
    try {
        doc = Json::parse(text.begin(), text.end(), [&watch](int, Json::parse_event_t e, Json& parsed) {
            return watch.OnEvent(e, parsed);
        });
    } catch (const Json::parse_error& e) {
        int line = 0, column = 0;
        LineColumn(text, e.byte > 0 ? e.byte - 1 : 0, line, column);
        throw SceneError(fileName, "", "malformed JSON: " + LibraryReason(e.what()), line, column);
    } catch (const Json::out_of_range&) {
        // The one the parser throws is a number too large for a double (1e999).
        throw SceneError(fileName, watch.Current(), "a number out of range (beyond 1.8e308)");
    } catch (const Json::exception& e) {
        throw SceneError(fileName, watch.Current(), "unreadable JSON: " + LibraryReason(e.what()));
    }
    if (watch.found())
        throw SceneError(fileName, watch.pointer(), "duplicate key " + QuoteInput(watch.key()));
    return doc;
}

Json SceneLoader::ReadFile(const std::string& path) {
    std::string why;
    const std::optional<std::string> text = ReadInputFile(path, why);
    if (!text) throw SceneError(path, "", why);
    return Parse(*text, path);
}

std::vector<GameObject*> SceneLoader::Load(World& world, const Json& scene, const std::string& fileName) {
    FileLoad load(world, fileName);
    return load.Run(scene);
}

std::vector<GameObject*> SceneLoader::LoadText(World& world, std::string_view text,
                                               const std::string& fileName) {
    return Load(world, Parse(text, fileName), fileName);
}

std::vector<GameObject*> SceneLoader::LoadFile(World& world, const std::string& path) {
    return Load(world, ReadFile(path), path);
}

}  // namespace pl
