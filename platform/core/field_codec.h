#pragma once
// How designer fields travel: from scene JSON into a field, from a field back to JSON (dumps, the
// scene writer), and from a template's field into its copy with inner references remapped.
//
// Every component header reaches this file, so it stays light: the JSON library is only declared
// here, and each C++ type of field maps to one FieldKind object whose JSON work is compiled once in
// a .cpp (field_kinds.cpp). FieldCodec<T> names the kind of T: numbers, flags, enums, text,
// vectors, colours, references to objects and components, lists, fixed arrays and designer records
// (structs with a Describe). A type opts in with a FieldCodec specialisation (see text_enum.h).
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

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

// How one C++ type of field is written, read and copied, given the value's address. Kinds are
// static objects that live for the whole run.
class FieldKind {
public:
    virtual void Save(const void* value, Json& out, FieldSaveContext& ctx) const = 0;
    virtual void Load(void* value, const Json& in, FieldLoadContext& ctx) const = 0;
    virtual void Copy(const void* from, void* to, const CopyContext& ctx) const = 0;

protected:
    ~FieldKind() = default;
};

template <class T, class Enable = void>
struct FieldCodec;

// The kind of T: its codec's Kind(), or one built around a codec that brings its own Save, Load
// and Copy (such a codec includes <nlohmann/json.hpp> itself).
template <class T>
const FieldKind& KindOf();

// One value read or written directly (the scene writer's transforms, the window's layout file).
// FieldCodec<T>::Save/Load/Copy say the same; Save needs <nlohmann/json.hpp> where it is called.
template <class T>
struct KindCodec {
    template <class J = Json>
    static J Save(const T& v, FieldSaveContext& ctx) {
        J out;
        KindOf<T>().Save(&v, out, ctx);
        return out;
    }
    static void Load(T& v, const Json& j, FieldLoadContext& ctx) { KindOf<T>().Load(&v, j, ctx); }
    static void Copy(const T& s, T& d, const CopyContext& ctx) { KindOf<T>().Copy(&s, &d, ctx); }
};

// A pointer to member kept as plain bytes, so that one entry type serves every class and member
// (a std::function per field and method made every registering file slow to compile).
struct MemberBytes {
    alignas(void*) unsigned char bytes[2 * sizeof(void*)] = {};

    template <class M>
    static MemberBytes Of(M m) {
        static_assert(std::is_member_pointer_v<M> && sizeof(M) <= sizeof(bytes));
        MemberBytes b;
        std::memcpy(b.bytes, &m, sizeof m);
        return b;
    }
    template <class M>
    M As() const {
        M m;
        std::memcpy(&m, bytes, sizeof m);
        return m;
    }
};

// One designer field of an owner type: its name, its kind, and where it lies in an owner.
struct FieldSlot {
    std::string name;
    const FieldKind* kind = nullptr;
    void* (*at)(void* owner, const MemberBytes& member) = nullptr;
    MemberBytes member;

    void* Address(const void* owner) const { return at(const_cast<void*>(owner), member); }
};

namespace detail {
// Owner is the type the entry is called with; C the registering class; B the class declaring the
// member (C or one of its bases, such as a manager's facet).
template <class Owner, class C, class B, class F>
void* MemberAt(void* owner, const MemberBytes& member) {
    return std::addressof(static_cast<C&>(*static_cast<Owner*>(owner)).*(member.As<F B::*>()));
}
template <class Owner, class C, class B, class F>
FieldSlot MakeFieldSlot(const char* name, F B::*member) {
    return FieldSlot{name, &KindOf<F>(), &MemberAt<Owner, C, B, F>, MemberBytes::Of(member)};
}
void AppendField(std::vector<FieldSlot>& fields, FieldSlot&& f);
}  // namespace detail

// A field of an owner type, called with the owner itself: f.save(component, ctx).
template <class Owner>
struct FieldEntry : FieldSlot {
    template <class J = Json>
    J save(const Owner& o, FieldSaveContext& ctx) const {
        J out;
        kind->Save(Address(&o), out, ctx);
        return out;
    }
    void load(Owner& o, const Json& j, FieldLoadContext& ctx) const { kind->Load(Address(&o), j, ctx); }
    void copy(const Owner& s, Owner& d, const CopyContext& ctx) const {
        kind->Copy(Address(&s), Address(&d), ctx);
    }
};

// Designer records: a struct with `static void Describe(pl::RecordBuilder<R>&)`.
template <class R>
class RecordBuilder {
public:
    explicit RecordBuilder(std::vector<FieldSlot>& out) : out_(out) {}
    template <class F>
    RecordBuilder& Field(const char* name, F R::*member) {
        detail::AppendField(out_, detail::MakeFieldSlot<R, R, R, F>(name, member));
        return *this;
    }

private:
    std::vector<FieldSlot>& out_;
};

template <class R>
concept DescribedRecord = requires(RecordBuilder<R>& b) {
    R::Describe(b);
};

template <class R>
const std::vector<FieldSlot>& RecordFields() {
    // Built once from the record's own description; never changed afterwards.
    static const std::vector<FieldSlot> fields = [] {
        std::vector<FieldSlot> v;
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

// The kinds the engine defines once (field_kinds.cpp).
namespace kinds {
const FieldKind& BoolKind();
const FieldKind& FloatKind();
const FieldKind& DoubleKind();
const FieldKind& TextKind();
const FieldKind& RotationKind();
const FieldKind& ColorKind();
const FieldKind& FlagListKind();

// Whole numbers of any width, stored in `size` bytes and read within [lo, hi].
class Integer final : public FieldKind {
public:
    constexpr Integer(size_t size, bool isSigned, std::int64_t lo, std::int64_t hi)
        : size_(size), signed_(isSigned), lo_(lo), hi_(hi) {}
    void Save(const void* value, Json& out, FieldSaveContext& ctx) const override;
    void Load(void* value, const Json& in, FieldLoadContext& ctx) const override;
    void Copy(const void* from, void* to, const CopyContext& ctx) const override;

private:
    size_t size_;
    bool signed_;
    std::int64_t lo_, hi_;
};

// A fixed number of floats laid out one after another (vectors): a list of exactly that many.
class Floats final : public FieldKind {
public:
    constexpr explicit Floats(size_t count) : count_(count) {}
    void Save(const void* value, Json& out, FieldSaveContext& ctx) const override;
    void Load(void* value, const Json& in, FieldLoadContext& ctx) const override;
    void Copy(const void* from, void* to, const CopyContext& ctx) const override;

private:
    size_t count_;
};

// An enum written as one of its words; the index of a word is read too.
class Words final : public FieldKind {
public:
    struct Word {
        std::int64_t value;
        std::string_view text;
    };
    constexpr Words(const Word* words, size_t count, size_t size, bool isSigned)
        : words_(words), count_(count), size_(size), signed_(isSigned) {}
    void Save(const void* value, Json& out, FieldSaveContext& ctx) const override;
    void Load(void* value, const Json& in, FieldLoadContext& ctx) const override;
    void Copy(const void* from, void* to, const CopyContext& ctx) const override;

private:
    const Word* words_;
    size_t count_, size_;
    bool signed_;
};

// A reference to an object or component, written as the path of its object.
class Reference final : public FieldKind {
public:
    using Find = Object* (*)(GameObject&);
    using Get = Object* (*)(const void* ref);
    using Set = void (*)(void* ref, Object* target);
    constexpr Reference(Find find, Get get, Set set) : find_(find), get_(get), set_(set) {}
    void Save(const void* value, Json& out, FieldSaveContext& ctx) const override;
    void Load(void* value, const Json& in, FieldLoadContext& ctx) const override;
    void Copy(const void* from, void* to, const CopyContext& ctx) const override;

private:
    Find find_;
    Get get_;
    Set set_;
};

// A growable list of one element kind.
class List final : public FieldKind {
public:
    struct Access {
        const FieldKind& (*element)();
        size_t stride;
        size_t (*size)(const void* list);
        void (*reset)(void* list, size_t count);  // empties, then holds `count` default values
        void* (*data)(void* list);
        size_t maxCount = SIZE_MAX;  // a longer list in a scene fails the load
    };
    constexpr explicit List(Access a) : a_(a) {}
    void Save(const void* value, Json& out, FieldSaveContext& ctx) const override;
    void Load(void* value, const Json& in, FieldLoadContext& ctx) const override;
    void Copy(const void* from, void* to, const CopyContext& ctx) const override;

private:
    Access a_;
};

// A fixed array: up to `count` values are read, the rest keep their defaults.
class FixedArray final : public FieldKind {
public:
    constexpr FixedArray(const FieldKind& (*element)(), size_t stride, size_t count)
        : element_(element), stride_(stride), count_(count) {}
    void Save(const void* value, Json& out, FieldSaveContext& ctx) const override;
    void Load(void* value, const Json& in, FieldLoadContext& ctx) const override;
    void Copy(const void* from, void* to, const CopyContext& ctx) const override;

private:
    const FieldKind& (*element_)();
    size_t stride_, count_;
};

// A designer record: an object of named fields; unknown names fail the load.
class Record final : public FieldKind {
public:
    constexpr explicit Record(const std::vector<FieldSlot>& (*fields)()) : fields_(fields) {}
    void Save(const void* value, Json& out, FieldSaveContext& ctx) const override;
    void Load(void* value, const Json& in, FieldLoadContext& ctx) const override;
    void Copy(const void* from, void* to, const CopyContext& ctx) const override;

private:
    const std::vector<FieldSlot>& (*fields_)();
};

template <class T>
Object* RefFind(GameObject& go) {
    return RefTargetOf<T>(go);
}
template <class T>
Object* RefGet(const void* ref) {
    return static_cast<const Ref<T>*>(ref)->get();
}
template <class T>
void RefSet(void* ref, Object* target) {
    *static_cast<Ref<T>*>(ref) = Ref<T>(static_cast<T*>(target));
}
template <class T>
size_t ListSize(const void* list) {
    return static_cast<const std::vector<T>*>(list)->size();
}
template <class T>
void ListReset(void* list, size_t count) {
    auto& v = *static_cast<std::vector<T>*>(list);
    v.clear();
    v.resize(count);
}
template <class T>
void* ListData(void* list) {
    return static_cast<std::vector<T>*>(list)->data();
}

// Numbers are read within the stored type's range; 64-bit unsigned values stop at the signed limit.
template <class T>
constexpr std::int64_t IntegerHigh() {
    using L = std::numeric_limits<T>;
    return static_cast<std::uint64_t>(L::max()) >
                   static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
               ? std::numeric_limits<std::int64_t>::max()
               : static_cast<std::int64_t>(L::max());
}
}  // namespace kinds

// Codecs that bring their own Save, Load and Copy on Json are served through this adapter.
template <class T>
class CodecKind final : public FieldKind {
public:
    void Save(const void* v, Json& out, FieldSaveContext& ctx) const override {
        out = FieldCodec<T>::Save(*static_cast<const T*>(v), ctx);
    }
    void Load(void* v, const Json& in, FieldLoadContext& ctx) const override {
        FieldCodec<T>::Load(*static_cast<T*>(v), in, ctx);
    }
    void Copy(const void* s, void* d, const CopyContext& ctx) const override {
        FieldCodec<T>::Copy(*static_cast<const T*>(s), *static_cast<T*>(d), ctx);
    }
};

template <class T>
const FieldKind& KindOf() {
    if constexpr (requires { FieldCodec<T>::Kind(); }) {
        return FieldCodec<T>::Kind();
    } else {
        static const CodecKind<T> kind;
        return kind;
    }
}

// A codec whose kind is one of the engine's: `Make` is the function returning it.
template <class T, const FieldKind& (*Make)()>
struct NamedKindCodec : KindCodec<T> {
    static const FieldKind& Kind() { return Make(); }
};

// A struct of N floats and nothing else (vectors), written as a list of N numbers.
template <class T, size_t N>
struct FloatsCodec : KindCodec<T> {
    static_assert(sizeof(T) == N * sizeof(float) && std::is_trivially_copyable_v<T>);
    static const FieldKind& Kind() {
        static constexpr kinds::Floats kind{N};
        return kind;
    }
};

template <>
struct FieldCodec<bool> : NamedKindCodec<bool, &kinds::BoolKind> {};
template <>
struct FieldCodec<float> : NamedKindCodec<float, &kinds::FloatKind> {};
template <>
struct FieldCodec<double> : NamedKindCodec<double, &kinds::DoubleKind> {};
template <>
struct FieldCodec<std::string> : NamedKindCodec<std::string, &kinds::TextKind> {};
template <>
struct FieldCodec<Vector2> : FloatsCodec<Vector2, 2> {};
template <>
struct FieldCodec<Vector3> : FloatsCodec<Vector3, 3> {};
// Rotations are written as Euler angles in degrees; four numbers are read as a quaternion.
template <>
struct FieldCodec<Quaternion> : NamedKindCodec<Quaternion, &kinds::RotationKind> {};
// Colours: [r, g, b] or [r, g, b, a] in 0..1, or "#rrggbb" / "#rrggbbaa".
template <>
struct FieldCodec<Color> : NamedKindCodec<Color, &kinds::ColorKind> {};
// Lists of flags: std::vector<bool> packs its elements, so it cannot hand out a bool& per element.
template <>
struct FieldCodec<std::vector<bool>> : NamedKindCodec<std::vector<bool>, &kinds::FlagListKind> {};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> : KindCodec<T> {
    static const FieldKind& Kind() {
        static constexpr kinds::Integer kind{sizeof(T), std::is_signed_v<T>,
                                             static_cast<std::int64_t>(std::numeric_limits<T>::min()),
                                             kinds::IntegerHigh<T>()};
        return kind;
    }
};

// Enums without words are written as their number.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> : KindCodec<T> {
    static const FieldKind& Kind() {
        static constexpr kinds::Integer kind{sizeof(T), std::is_signed_v<std::underlying_type_t<T>>,
                                             std::numeric_limits<std::int32_t>::min(),
                                             std::numeric_limits<std::int32_t>::max()};
        return kind;
    }
};

template <class T>
struct FieldCodec<Ref<T>> : KindCodec<Ref<T>> {
    static const FieldKind& Kind() {
        static constexpr kinds::Reference kind{&kinds::RefFind<T>, &kinds::RefGet<T>, &kinds::RefSet<T>};
        return kind;
    }
};

template <class T>
struct FieldCodec<std::vector<T>> : KindCodec<std::vector<T>> {
    static const FieldKind& Kind() {
        static constexpr kinds::List kind{kinds::List::Access{&KindOf<T>, sizeof(T), &kinds::ListSize<T>,
                                                              &kinds::ListReset<T>, &kinds::ListData<T>}};
        return kind;
    }
};

template <class T, size_t N>
struct FieldCodec<std::array<T, N>> : KindCodec<std::array<T, N>> {
    static const FieldKind& Kind() {
        static constexpr kinds::FixedArray kind{&KindOf<T>, sizeof(T), N};
        return kind;
    }
};

template <DescribedRecord R>
struct FieldCodec<R> : KindCodec<R> {
    static const FieldKind& Kind() {
        static constexpr kinds::Record kind{&RecordFields<R>};
        return kind;
    }
};

}  // namespace pl
