#include "platform/scene/scene_loader.h"

#include <cmath>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/core/input_file.h"
#include "platform/core/input_quote.h"
#include "platform/core/world.h"
#include "platform/scene/binding_check.h"
#include "platform/scene/object_path.h"
#include "platform/scene/scene_files.h"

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

// The name in the scene folder of the file that `spec` names, written in the file named `from`.
// Empty, with `why` said, when no such name may stand in a scene.
std::string IncludedName(const std::string& from, const std::string& spec, std::string& why) {
    namespace fs = std::filesystem;
    if (spec.empty())
        why = "an empty file name";
    else if (spec.find('\0') != std::string::npos)
        why = "a file name with a NUL character";
    else if (spec.front() == '/')
        why = "an absolute path (an include is relative to the file that writes it)";
    if (!why.empty()) return "";
    const fs::path name = (fs::path(from).parent_path() / spec).lexically_normal();
    if (name.empty() || *name.begin() == "..") {
        why = "the path leads out of the scene folder";
        return "";
    }
    return name.generic_string();
}

// One scene being loaded, its own file and those it includes: the load context the field codecs
// report to, and the objects made so far.
class FileLoad final : public FieldLoadContext {
public:
    FileLoad(World& world, SceneFiles* files) : world_(world), files_(files), layers_(world.layers()) {}

    [[noreturn]] void Fail(const std::string& reason) const override {
        throw SceneError(file_->display, pointer, reason);
    }

    void ResolveObject(const std::string& path, std::function<void(GameObject&)> assign) override {
        pending_.push_back({path, file_, pointer, std::move(assign)});
    }

    std::vector<GameObject*> Run(const Json& scene, std::string name, std::string display) {
        sources_.push_back({std::move(name), std::move(display), &scene});
        byName_[sources_[0].name] = 0;
        // Every file is read and its includes checked before any object is made, and every file's
        // layer names are known before the first object asks for one.
        Gather(0, 1);
        for (const Source& s : sources_) ReadTopLevel(s);
        world_.BeginBatch();
        try {
            FileScope top(*this, sources_[0]);
            SiblingNames roots;
            LoadObjects(scene, "objects", nullptr, 1, roots, false);
            ResolveReferences();
            CheckNamedCalls(loaded_);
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
    // A file of the scene.
    struct Source {
        std::string name;     // in the scene folder
        std::string display;  // for errors
        const Json* doc;
        bool open = false;  // its includes are being gathered: meeting it again is a cycle
    };

    struct Pending {
        std::string path;
        const Source* file;
        std::string pointer;
        std::function<void(GameObject&)> assign;
    };

    // Reports go to another file while one is in scope.
    class FileScope {
    public:
        FileScope(FileLoad& load, const Source& s)
            : load_(load), file_(load.file_), pointer_(std::move(load.pointer)) {
            load.file_ = &s;
            load.pointer.clear();
        }
        ~FileScope() {
            load_.file_ = file_;
            load_.pointer = std::move(pointer_);
        }

    private:
        FileLoad& load_;
        const Source* file_;
        std::string pointer_;
    };

    // The names at one level of the tree. Siblings written in one file may share a name (as they
    // always could), but an object an include brings in must not meet another of its name: two
    // files that both make "Templates" are a mistake, not two templates roots.
    struct SiblingNames {
        struct Origin {
            bool included;
            const Source* file;
            std::string pointer;
        };
        std::map<std::string, Origin> seen;
    };

    void Gather(size_t index, int depth) {
        Source& s = sources_[index];
        s.open = true;
        FileScope scope(*this, s);
        if (s.doc->is_object()) GatherList(*s.doc, "objects", depth);
        s.open = false;
    }

    // Finds the includes of the list j[key]; what is not a list of objects is the object pass's to report.
    void GatherList(const Json& j, const char* key, int depth) {
        auto it = j.find(key);
        if (it == j.end() || !it->is_array() || depth > SceneLoader::kMaxDepth) return;
        PointerScope scope(*this, key);
        for (size_t i = 0; i < it->size(); ++i) {
            const Json& item = (*it)[i];
            PointerScope at(*this, std::to_string(i));
            if (!item.is_object()) continue;
            if (item.contains("include"))
                Include(item, depth);
            else
                GatherList(item, "children", depth + 1);
        }
    }

    void Include(const Json& entry, int depth) {
        if (entry.size() != 1) Fail("an include stands alone, as {\"include\": \"file.json\"}");
        PointerScope scope(*this, "include");
        const Json& spec = *entry.find("include");
        if (!spec.is_string()) Fail("expected the name of a scene file to include");
        const std::string& text = spec.get_ref<const std::string&>();
        const std::string cannot = "cannot include " + QuoteInput(text) + ": ";
        if (!files_) Fail(cannot + "this scene was not read from a folder of files");
        std::string why;
        const std::string name = IncludedName(file_->name, text, why);
        if (name.empty()) Fail(cannot + why);
        if (auto known = byName_.find(name); known != byName_.end()) {
            if (sources_[known->second].open) Fail(cannot + "it includes itself (" + Chain(name) + ")");
            includeOf_[&entry] = known->second;
            return;
        }
        if (std::string problem = files_->Problem(name); !problem.empty()) Fail(cannot + problem);
        if (sources_.size() >= static_cast<size_t>(SceneLoader::kMaxIncludes))
            Fail(cannot + "a scene is made of at most " + std::to_string(SceneLoader::kMaxIncludes) +
                 " files");
        const Json& doc = files_->Document(name);  // malformed JSON is reported in that file
        const size_t index = sources_.size();
        sources_.push_back({name, files_->DisplayName(name), &doc});
        byName_[name] = index;
        includeOf_[&entry] = index;
        Gather(index, depth);
    }

    // The files from where `name` was first opened to where it is met again.
    std::string Chain(const std::string& name) const {
        std::string chain;
        bool on = false;
        for (const Source& s : sources_) {
            on = on || (s.open && s.name == name);
            if (on && s.open) chain += s.name + " -> ";
        }
        return chain + name;
    }

    void ReadTopLevel(const Source& s) {
        FileScope scope(*this, s);
        const Json& doc = *s.doc;
        if (!doc.is_object()) Fail("a scene is a JSON object with \"layers\" and \"objects\"");
        RequireKnownKeys(doc, {"layers", "objects"}, *this, "a scene");
        if (auto it = doc.find("layers"); it != doc.end()) {
            PointerScope layers(*this, "layers");
            ReadLayers(*it);
        }
    }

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

    // The objects of the list j[key] under `parent`; an include brings in its file's objects in place.
    void LoadObjects(const Json& j, const char* key, GameObject* parent, int depth, SiblingNames& names,
                     bool included) {
        ForEachIn(j, key, "objects", [&](const Json& o) {
            auto inc = includeOf_.find(&o);
            if (inc == includeOf_.end()) {
                GameObject& go = LoadObject(o, parent, depth);
                PointerScope at(*this, "name");
                NoteName(names, go.name(), included);
                return;
            }
            if (++expansions_ > SceneLoader::kMaxIncludes) {
                PointerScope at(*this, "include");
                Fail("a scene includes files at most " + std::to_string(SceneLoader::kMaxIncludes) +
                     " times");
            }
            FileScope scope(*this, sources_[inc->second]);
            LoadObjects(*file_->doc, "objects", parent, depth, names, true);
        });
    }

    void NoteName(SiblingNames& names, const std::string& name, bool included) {
        auto [it, fresh] = names.seen.emplace(name, SiblingNames::Origin{included, file_, pointer});
        if (fresh || !(included || it->second.included)) return;
        Fail("another object at this level is named " + QuoteInput(name) + " too (" +
             it->second.file->display + ": " + it->second.pointer +
             "); an object brought in by an include needs a name of its own");
    }

    GameObject& LoadObject(const Json& j, GameObject* parent, int depth) {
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
        SiblingNames children;
        LoadObjects(j, "children", &go, depth + 1, children, false);
        return go;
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
            if (!type->create)
                Fail("component type " + QuoteInput(type->name) + " cannot be made (it is abstract)");
        }
        Component& c = go.AddComponent(*type);
        loaded_.push_back({&c, file_->display, pointer});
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
            file_ = p.file;
            pointer = p.pointer;
            PathLookup found = FindUniquePath(roots_, p.path);
            if (!found.object)
                Fail((found.ambiguous ? "ambiguous reference: " : "dangling reference: ") + found.error);
            p.assign(*found.object);
        }
        file_ = &sources_[0];
        pointer.clear();
    }

    World& world_;
    SceneFiles* files_;           // null for a scene given as JSON: it cannot include
    LayerTable layers_;           // the world's table with the files' names, put in place once the load holds
    std::deque<Source> sources_;  // the scene's own file first, then the included ones as met
    std::map<std::string, size_t> byName_;
    std::map<const Json*, size_t> includeOf_;  // an include entry to the file it brings in
    const Source* file_ = nullptr;             // the file being read
    int expansions_ = 0;
    std::vector<GameObject*> roots_;
    std::vector<Pending> pending_;
    std::vector<LoadedComponent> loaded_;  // for the check of calls by name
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
    FileLoad load(world, nullptr);
    return load.Run(scene, fileName, fileName);
}

std::vector<GameObject*> SceneLoader::LoadFrom(World& world, SceneFiles& files, const std::string& name) {
    const Json& scene = files.Document(name);
    FileLoad load(world, &files);
    return load.Run(scene, name, files.DisplayName(name));
}

std::vector<GameObject*> SceneLoader::LoadText(World& world, std::string_view text,
                                               const std::string& fileName) {
    return Load(world, Parse(text, fileName), fileName);
}

std::vector<GameObject*> SceneLoader::LoadFile(World& world, const std::string& path) {
    const auto [root, name] = SceneFolder::Split(path);
    SceneFolder folder(root);
    return LoadFrom(world, folder, name);
}

}  // namespace pl
