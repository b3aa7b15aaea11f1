#pragma once
// How designer fields travel: from scene JSON into a field, from a field back to JSON (dumps, the
// scene writer), and from a template's field into its copy with inner references remapped.
// FieldCodec<T> is specialised per kind: numbers, flags, enums, text, vectors, colours, references
// to objects and components, lists, fixed arrays and designer records (structs with a Describe).
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/input_quote.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace pl {

using Json = nlohmann::json;
class GameObject;

class FieldLoadContext {
public:
    virtual ~FieldLoadContext() = default;
    // Throws the loader's error naming the file, the JSON pointer of the value and the reason.
    [[noreturn]] virtual void Fail(const std::string& reason) const = 0;
    // Asks for the object at `path` once every object of the file exists. A path that names no
    // object fails the load.
    virtual void ResolveObject(const std::string& path, std::function<void(GameObject&)> assign) = 0;
    // The JSON pointer of the value being read.
    std::string pointer;
};

class FieldSaveContext {
public:
    virtual ~FieldSaveContext() = default;
    virtual std::string PathOf(const GameObject& go) const;
};

class CopyContext {
public:
    virtual ~CopyContext() = default;
    // The copy of `o` when it lies inside the tree being copied, else `o` itself.
    virtual Object* Remap(Object* o) const = 0;
};

// Defined with GameObject: the object or component of type T that a reference path names.
template <class T>
T* RefTargetOf(GameObject& go);
GameObject* OwnerObjectOf(const Object* o);

// A pointer-like scope that appends to the context's JSON pointer while a nested value is read.
class PointerScope {
public:
    PointerScope(FieldLoadContext& ctx, const std::string& token);
    ~PointerScope() { ctx_.pointer.resize(saved_); }

private:
    FieldLoadContext& ctx_;
    size_t saved_;
};

template <class Owner>
struct FieldEntry {
    std::string name;
    std::function<Json(const Owner&, FieldSaveContext&)> save;
    std::function<void(Owner&, const Json&, FieldLoadContext&)> load;
    std::function<void(const Owner&, Owner&, const CopyContext&)> copy;
};

template <class T, class Enable = void>
struct FieldCodec;

// Designer records: a struct with `static void Describe(pl::RecordBuilder<R>&)`.
template <class R>
class RecordBuilder {
public:
    explicit RecordBuilder(std::vector<FieldEntry<R>>& out) : out_(out) {}
    template <class F>
    RecordBuilder& Field(const char* name, F R::*member) {
        FieldEntry<R> f;
        f.name = name;
        f.save = [member](const R& r, FieldSaveContext& ctx) { return FieldCodec<F>::Save(r.*member, ctx); };
        f.load = [member](R& r, const Json& j, FieldLoadContext& ctx) {
            FieldCodec<F>::Load(r.*member, j, ctx);
        };
        f.copy = [member](const R& s, R& d, const CopyContext& ctx) {
            FieldCodec<F>::Copy(s.*member, d.*member, ctx);
        };
        out_.push_back(std::move(f));
        return *this;
    }

private:
    std::vector<FieldEntry<R>>& out_;
};

template <class R>
concept DescribedRecord = requires(RecordBuilder<R>& b) {
    R::Describe(b);
};

template <class R>
const std::vector<FieldEntry<R>>& RecordFields() {
    // Built once from the record's own description; never changed afterwards.
    static const std::vector<FieldEntry<R>> fields = [] {
        std::vector<FieldEntry<R>> v;
        RecordBuilder<R> b(v);
        R::Describe(b);
        return v;
    }();
    return fields;
}

namespace codec {
float NumberAsFloat(const Json& j, FieldLoadContext& ctx);
std::int64_t NumberAsInteger(const Json& j, FieldLoadContext& ctx, std::int64_t lo, std::int64_t hi);
std::vector<float> Numbers(const Json& j, FieldLoadContext& ctx, size_t minCount, size_t maxCount);
}  // namespace codec

template <class T>
struct PlainCopy {
    static void Copy(const T& s, T& d, const CopyContext&) { d = s; }
};

template <>
struct FieldCodec<bool> : PlainCopy<bool> {
    static Json Save(bool v, FieldSaveContext&) { return v; }
    static void Load(bool& v, const Json& j, FieldLoadContext& ctx) {
        if (!j.is_boolean()) ctx.Fail("expected true or false");
        v = j.get<bool>();
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> : PlainCopy<T> {
    static Json Save(T v, FieldSaveContext&) { return v; }
    static void Load(T& v, const Json& j, FieldLoadContext& ctx) {
        v = static_cast<T>(codec::NumberAsInteger(j, ctx,
                                                  static_cast<std::int64_t>(std::numeric_limits<T>::min()),
                                                  static_cast<std::int64_t>(std::numeric_limits<T>::max())));
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> : PlainCopy<T> {
    static Json Save(T v, FieldSaveContext&) { return static_cast<std::int64_t>(v); }
    static void Load(T& v, const Json& j, FieldLoadContext& ctx) {
        v = static_cast<T>(codec::NumberAsInteger(j, ctx, std::numeric_limits<std::int32_t>::min(),
                                                  std::numeric_limits<std::int32_t>::max()));
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> : PlainCopy<T> {
    static Json Save(T v, FieldSaveContext&) { return std::isfinite(v) ? Json(v) : Json(nullptr); }
    static void Load(T& v, const Json& j, FieldLoadContext& ctx) {
        v = static_cast<T>(codec::NumberAsFloat(j, ctx));
    }
};

template <>
struct FieldCodec<std::string> : PlainCopy<std::string> {
    static Json Save(const std::string& v, FieldSaveContext&) { return v; }
    static void Load(std::string& v, const Json& j, FieldLoadContext& ctx) {
        if (!j.is_string()) ctx.Fail("expected a text");
        v = j.get<std::string>();
    }
};

template <>
struct FieldCodec<Vector2> : PlainCopy<Vector2> {
    static Json Save(const Vector2& v, FieldSaveContext&) { return Json::array({v.x, v.y}); }
    static void Load(Vector2& v, const Json& j, FieldLoadContext& ctx) {
        auto n = codec::Numbers(j, ctx, 2, 2);
        v = {n[0], n[1]};
    }
};

template <>
struct FieldCodec<Vector3> : PlainCopy<Vector3> {
    static Json Save(const Vector3& v, FieldSaveContext&) { return Json::array({v.x, v.y, v.z}); }
    static void Load(Vector3& v, const Json& j, FieldLoadContext& ctx) {
        auto n = codec::Numbers(j, ctx, 3, 3);
        v = {n[0], n[1], n[2]};
    }
};

// Rotations are written as Euler angles in degrees; four numbers are read as a quaternion.
template <>
struct FieldCodec<Quaternion> : PlainCopy<Quaternion> {
    static Json Save(const Quaternion& q, FieldSaveContext&) {
        Vector3 e = q.eulerAngles();
        return Json::array({e.x, e.y, e.z});
    }
    static void Load(Quaternion& q, const Json& j, FieldLoadContext& ctx) {
        auto n = codec::Numbers(j, ctx, 3, 4);
        q = n.size() == 3 ? Quaternion::Euler(n[0], n[1], n[2])
                          : Quaternion{n[0], n[1], n[2], n[3]}.normalized();
    }
};

// Colours: [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<Color> : PlainCopy<Color> {
    static Json Save(const Color& c, FieldSaveContext&) { return Json::array({c.r, c.g, c.b, c.a}); }
    static void Load(Color& c, const Json& j, FieldLoadContext& ctx);
};

template <class T>
struct FieldCodec<Ref<T>> {
    static Json Save(const Ref<T>& r, FieldSaveContext& ctx) {
        if (!r) return nullptr;
        GameObject* owner = OwnerObjectOf(r.get());
        return owner ? Json(ctx.PathOf(*owner)) : Json(nullptr);
    }
    static void Load(Ref<T>& r, const Json& j, FieldLoadContext& ctx) {
        if (j.is_null()) {
            r.reset();
            return;
        }
        if (!j.is_string()) ctx.Fail("expected a reference path (text) or null");
        std::string where = ctx.pointer;
        ctx.ResolveObject(
            j.get<std::string>(), [&r, &ctx, where, path = j.get<std::string>()](GameObject& go) {
                T* target = RefTargetOf<T>(go);
                if (!target) {
                    ctx.pointer = where;
                    ctx.Fail("object " + QuoteInput(path) + " has no component of the field's type");
                }
                r = Ref<T>(target);
            });
    }
    static void Copy(const Ref<T>& s, Ref<T>& d, const CopyContext& ctx) {
        d = Ref<T>(static_cast<T*>(ctx.Remap(s.get())));
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static Json Save(const std::vector<T>& v, FieldSaveContext& ctx) {
        Json a = Json::array();
        for (const auto& e : v) a.push_back(FieldCodec<T>::Save(e, ctx));
        return a;
    }
    static void Load(std::vector<T>& v, const Json& j, FieldLoadContext& ctx) {
        if (!j.is_array()) ctx.Fail("expected a list");
        v.clear();
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            PointerScope scope(ctx, std::to_string(i));
            FieldCodec<T>::Load(v[i], j[i], ctx);
        }
    }
    static void Copy(const std::vector<T>& s, std::vector<T>& d, const CopyContext& ctx) {
        d.clear();
        d.resize(s.size());
        for (size_t i = 0; i < s.size(); ++i) FieldCodec<T>::Copy(s[i], d[i], ctx);
    }
};

// Lists of flags: std::vector<bool> packs its elements, so it cannot hand out a bool& per element.
template <>
struct FieldCodec<std::vector<bool>> : PlainCopy<std::vector<bool>> {
    static Json Save(const std::vector<bool>& v, FieldSaveContext&) {
        Json a = Json::array();
        for (bool e : v) a.push_back(e);
        return a;
    }
    static void Load(std::vector<bool>& v, const Json& j, FieldLoadContext& ctx) {
        if (!j.is_array()) ctx.Fail("expected a list");
        std::vector<bool> out(j.size(), false);
        for (size_t i = 0; i < j.size(); ++i) {
            PointerScope scope(ctx, std::to_string(i));
            bool b = false;
            FieldCodec<bool>::Load(b, j[i], ctx);
            out[i] = b;
        }
        v = std::move(out);
    }
};

// Fixed arrays take up to N values; the rest keep their defaults.
template <class T, size_t N>
struct FieldCodec<std::array<T, N>> {
    static Json Save(const std::array<T, N>& v, FieldSaveContext& ctx) {
        Json a = Json::array();
        for (const auto& e : v) a.push_back(FieldCodec<T>::Save(e, ctx));
        return a;
    }
    static void Load(std::array<T, N>& v, const Json& j, FieldLoadContext& ctx) {
        if (!j.is_array()) ctx.Fail("expected a list");
        if (j.size() > N) ctx.Fail("expected at most " + std::to_string(N) + " values");
        for (size_t i = 0; i < j.size(); ++i) {
            PointerScope scope(ctx, std::to_string(i));
            FieldCodec<T>::Load(v[i], j[i], ctx);
        }
    }
    static void Copy(const std::array<T, N>& s, std::array<T, N>& d, const CopyContext& ctx) {
        for (size_t i = 0; i < N; ++i) FieldCodec<T>::Copy(s[i], d[i], ctx);
    }
};

template <DescribedRecord R>
struct FieldCodec<R> {
    static Json Save(const R& r, FieldSaveContext& ctx) {
        Json o = Json::object();
        for (const auto& f : RecordFields<R>()) o[f.name] = f.save(r, ctx);
        return o;
    }
    static void Load(R& r, const Json& j, FieldLoadContext& ctx) {
        if (!j.is_object()) ctx.Fail("expected an object");
        const auto& fields = RecordFields<R>();
        for (auto it = j.begin(); it != j.end(); ++it) {
            const FieldEntry<R>* f = nullptr;
            for (const auto& e : fields)
                if (e.name == it.key()) f = &e;
            PointerScope scope(ctx, it.key());
            if (!f) ctx.Fail("unknown field " + QuoteInput(it.key()));
            f->load(r, it.value(), ctx);
        }
    }
    static void Copy(const R& s, R& d, const CopyContext& ctx) {
        for (const auto& f : RecordFields<R>()) f.copy(s, d, ctx);
    }
};

}  // namespace pl
