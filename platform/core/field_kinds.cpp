// The JSON side of every kind of designer field, compiled once for the whole game.
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/field_codec.h"
#include "platform/core/input_quote.h"

namespace pl::kinds {
namespace {

// The void pointer carries no type, so the caller must know that a live T sits at p.
template <class T>
const T& As(const void* p) {
    return *static_cast<const T*>(p);
}
template <class T>
T& As(void* p) {
    return *static_cast<T*>(p);
}

// Integers of 1, 2, 4 or 8 bytes, as the field stores them.
template <class I8, class I16, class I32, class I64>
I64 ReadInteger(const void* p, size_t size) {
    // The type chosen decides how the value widens: the byte 0xff becomes -1 through ReadSigned
    // and 255 through ReadUnsigned. A size other than 1, 2 or 4 is read as eight bytes.
    switch (size) {
        case 1:
            return As<I8>(p);
        case 2:
            return As<I16>(p);
        case 4:
            return As<I32>(p);
        default:
            return As<I64>(p);
    }
}
std::int64_t ReadSigned(const void* p, size_t size) {
    return ReadInteger<std::int8_t, std::int16_t, std::int32_t, std::int64_t>(p, size);
}
std::uint64_t ReadUnsigned(const void* p, size_t size) {
    return ReadInteger<std::uint8_t, std::uint16_t, std::uint32_t, std::uint64_t>(p, size);
}

// The value has been checked against the field's range, so narrowing keeps it whole.
void WriteInteger(void* p, size_t size, std::int64_t v) {
    // Signed types serve unsigned fields too, since the bit pattern is what counts: 200 in one
    // byte is stored as 0xc8, which ReadUnsigned gives back as 200.
    switch (size) {
        case 1:
            As<std::int8_t>(p) = static_cast<std::int8_t>(v);
            break;
        case 2:
            As<std::int16_t>(p) = static_cast<std::int16_t>(v);
            break;
        case 4:
            As<std::int32_t>(p) = static_cast<std::int32_t>(v);
            break;
        default:
            As<std::int64_t>(p) = v;
    }
}

const char* ByteAt(const void* base, size_t offset) {
    return static_cast<const char*>(base) + offset;
}
char* ByteAt(void* base, size_t offset) {
    return static_cast<char*>(base) + offset;
}

// Copies by T's own assignment, so strings and vectors get storage of their own rather than a
// bytewise copy. The context goes unused because these values hold no object references to remap.
template <class T>
class PlainKind : public FieldKind {
public:
    void Copy(const void* from, void* to, const CopyContext&) const override { As<T>(to) = As<T>(from); }
};

class BoolKindImpl final : public PlainKind<bool> {
public:
    void Save(const void* v, Json& out, FieldSaveContext&) const override { out = As<bool>(v); }
    void Load(void* v, const Json& j, FieldLoadContext& ctx) const override {
        // The checks here and below count on Fail not returning: the statement after it goes on as
        // if the check had passed. Numbers such as 0 and 1 are refused as well.
        if (!j.is_boolean()) ctx.Fail("expected true or false");
        As<bool>(v) = j.get<bool>();
    }
};

// Non-finite values are written as null, which JSON can hold; numbers are read in float range.
template <class T>
class FloatingKind final : public PlainKind<T> {
public:
    void Save(const void* v, Json& out, FieldSaveContext&) const override {
        T x = As<T>(v);
        out = std::isfinite(x) ? Json(x) : Json(nullptr);
    }
    void Load(void* v, const Json& j, FieldLoadContext& ctx) const override {
        As<T>(v) = static_cast<T>(codec::NumberAsFloat(j, ctx));
    }
};

class TextKindImpl final : public PlainKind<std::string> {
public:
    void Save(const void* v, Json& out, FieldSaveContext&) const override { out = As<std::string>(v); }
    void Load(void* v, const Json& j, FieldLoadContext& ctx) const override {
        if (!j.is_string()) ctx.Fail("expected a text");
        As<std::string>(v) = j.get<std::string>();
    }
};

class RotationKindImpl final : public PlainKind<Quaternion> {
public:
    void Save(const void* v, Json& out, FieldSaveContext&) const override {
        Vector3 e = As<Quaternion>(v).eulerAngles();
        out = Json::array({e.x, e.y, e.z});
    }
    void Load(void* v, const Json& j, FieldLoadContext& ctx) const override {
        auto n = codec::Numbers(j, ctx, 3, 4);
        // The length of the list picks the reading: three numbers are Euler angles, the form Save
        // writes, and four are quaternion components. The four are normalised, so the input need
        // not have unit length.
        As<Quaternion>(v) = n.size() == 3 ? Quaternion::Euler(n[0], n[1], n[2])
                                          : Quaternion{n[0], n[1], n[2], n[3]}.normalized();
    }
};

class ColorKindImpl final : public PlainKind<Color> {
public:
    void Save(const void* v, Json& out, FieldSaveContext&) const override {
        const Color& c = As<Color>(v);
        out = Json::array({c.r, c.g, c.b, c.a});
    }
    void Load(void* v, const Json& j, FieldLoadContext& ctx) const override {
        Color& c = As<Color>(v);
        if (j.is_string()) {
            const std::string s = j.get<std::string>();
            if ((s.size() != 7 && s.size() != 9) || s[0] != '#')
                ctx.Fail("expected a colour \"#rrggbb\" or \"#rrggbbaa\"");
            float ch[4] = {1, 1, 1, 1};
            // Two hexadecimal digits per channel, nothing else (no signs or blanks).
            auto digit = [&](char d) -> int {
                if (d >= '0' && d <= '9') return d - '0';
                if (d >= 'a' && d <= 'f') return d - 'a' + 10;
                if (d >= 'A' && d <= 'F') return d - 'A' + 10;
                ctx.Fail("bad hexadecimal digits in colour");
                return 0;
            };
            // i steps over the pairs behind the '#': for "#ff8000" it takes 0, 2 and 4, giving
            // 255, 128 and 0, so the channels are 1, about 0.502 and 0, and alpha keeps its 1. The
            // length check above ensures that s[i + 2] exists.
            for (size_t i = 0; i + 1 < s.size(); i += 2)
                ch[i / 2] = static_cast<float>(digit(s[i + 1]) * 16 + digit(s[i + 2])) / 255.0f;
            c = {ch[0], ch[1], ch[2], ch[3]};
            return;
        }
        auto n = codec::Numbers(j, ctx, 3, 4);
        c = {n[0], n[1], n[2], n.size() == 4 ? n[3] : 1.0f};
    }
};

// vector<bool> has no addressable bool elements, so List, which hands element addresses to another
// kind, cannot serve it.
class FlagListKindImpl final : public PlainKind<std::vector<bool>> {
public:
    void Save(const void* v, Json& out, FieldSaveContext&) const override {
        out = Json::array();
        for (bool e : As<std::vector<bool>>(v)) out.push_back(e);
    }
    void Load(void* v, const Json& j, FieldLoadContext& ctx) const override {
        if (!j.is_array()) ctx.Fail("expected a list");
        // Each flag is loaded through a local bool, because BoolKind needs a real address, and the
        // field is replaced only after the last entry has passed.
        std::vector<bool> flags(j.size(), false);
        for (size_t i = 0; i < j.size(); ++i) {
            PointerScope scope(ctx, std::to_string(i));
            bool b = false;
            BoolKind().Load(&b, j[i], ctx);
            flags[i] = b;
        }
        As<std::vector<bool>>(v) = std::move(flags);
    }
};

}  // namespace

// Each of these accessors builds its kind on the first call, so it also works during static
// initialisation, and then hands out the same object until the program ends. Callers may therefore
// keep its address.
const FieldKind& BoolKind() {
    static const BoolKindImpl kind;
    return kind;
}
const FieldKind& FloatKind() {
    static const FloatingKind<float> kind;
    return kind;
}
const FieldKind& DoubleKind() {
    static const FloatingKind<double> kind;
    return kind;
}
const FieldKind& TextKind() {
    static const TextKindImpl kind;
    return kind;
}
const FieldKind& RotationKind() {
    static const RotationKindImpl kind;
    return kind;
}
const FieldKind& ColorKind() {
    static const ColorKindImpl kind;
    return kind;
}
const FieldKind& FlagListKind() {
    static const FlagListKindImpl kind;
    return kind;
}

void Integer::Save(const void* v, Json& out, FieldSaveContext&) const {
    if (signed_)
        out = ReadSigned(v, size_);
    else
        out = ReadUnsigned(v, size_);
}
void Integer::Load(void* v, const Json& j, FieldLoadContext& ctx) const {
    // lo_ and hi_ must fit into size_ bytes, because WriteInteger narrows without a check of its
    // own.
    WriteInteger(v, size_, codec::NumberAsInteger(j, ctx, lo_, hi_));
}
void Integer::Copy(const void* from, void* to, const CopyContext&) const {
    std::memcpy(to, from, size_);
}

void Floats::Save(const void* v, Json& out, FieldSaveContext&) const {
    // The buffer holds four floats, so count_ must not exceed 4.
    float f[4];
    std::memcpy(f, v, count_ * sizeof(float));
    out = Json::array();
    for (size_t i = 0; i < count_; ++i) out.push_back(f[i]);
}
void Floats::Load(void* v, const Json& j, FieldLoadContext& ctx) const {
    // Equal lower and upper limits ask for exactly count_ numbers; the memcpy relies on getting
    // that many floats back.
    auto n = codec::Numbers(j, ctx, count_, count_);
    std::memcpy(v, n.data(), count_ * sizeof(float));
}
void Floats::Copy(const void* from, void* to, const CopyContext&) const {
    std::memcpy(to, from, count_ * sizeof(float));
}

void Words::Save(const void* v, Json& out, FieldSaveContext&) const {
    const std::int64_t value =
        signed_ ? ReadSigned(v, size_) : static_cast<std::int64_t>(ReadUnsigned(v, size_));
    // A value that matches no word is saved as an empty text. When two words share a value, the
    // first one is written.
    out = std::string();
    for (size_t i = 0; i < count_; ++i)
        if (words_[i].value == value) {
            out = std::string(words_[i].text);
            return;
        }
}
void Words::Load(void* v, const Json& j, FieldLoadContext& ctx) const {
    if (j.is_string()) {
        const auto& text = j.get_ref<const std::string&>();
        for (size_t i = 0; i < count_; ++i)
            if (words_[i].text == text) {
                WriteInteger(v, size_, words_[i].value);
                return;
            }
    } else if (j.is_number_integer()) {
        // A whole number is a position in words_, not the stored value: with values 10 and 20, the
        // input 1 stores 20. Numbers outside the table fall through to the failure below, as do
        // unknown words.
        auto i = j.get<std::int64_t>();
        if (i >= 0 && i < static_cast<std::int64_t>(count_)) {
            WriteInteger(v, size_, words_[static_cast<size_t>(i)].value);
            return;
        }
    }
    std::string names;
    for (size_t i = 0; i < count_; ++i) names += (i ? ", " : "") + std::string(words_[i].text);
    ctx.Fail("expected one of: " + names);
}
void Words::Copy(const void* from, void* to, const CopyContext&) const {
    std::memcpy(to, from, size_);
}

// Only the owning object's path is saved, not which component was meant; Load gets the component
// back from that object through find_.
void Reference::Save(const void* v, Json& out, FieldSaveContext& ctx) const {
    GameObject* owner = OwnerObjectOf(get_(v));
    out = owner ? Json(ctx.PathOf(*owner)) : Json(nullptr);
}
void Reference::Load(void* v, const Json& j, FieldLoadContext& ctx) const {
    if (j.is_null()) {
        set_(v, nullptr);
        return;
    }
    if (!j.is_string()) ctx.Fail("expected a reference path (text) or null");
    const std::string path = j.get<std::string>();
    // The lambda captures v as a raw address and ctx by reference, so both must still be valid
    // when ResolveObject calls it.
    ctx.ResolveObject(path, [this, v, &ctx, where = ctx.pointer, path](GameObject& go) {
        Object* target = find_(go);
        if (!target) {
            // Puts back the position saved when the lambda was made, since ctx.pointer may have
            // moved on by then and the error should name this field.
            ctx.pointer = where;
            ctx.Fail("object " + QuoteInput(path) + " has no component of the field's type");
        }
        set_(v, target);
    });
}
void Reference::Copy(const void* from, void* to, const CopyContext& ctx) const {
    // The target passes through the context before it is stored, because plain assignment would
    // leave the copy tied to the same object as the source.
    set_(to, ctx.Remap(get_(from)));
}

void List::Save(const void* v, Json& out, FieldSaveContext& ctx) const {
    const FieldKind& element = a_.element();
    const size_t n = a_.size(v);
    const void* data = a_.data(const_cast<void*>(v));
    out = Json::array();
    for (size_t i = 0; i < n; ++i) element.Save(ByteAt(data, i * a_.stride), out.emplace_back(), ctx);
}
void List::Load(void* v, const Json& j, FieldLoadContext& ctx) const {
    if (!j.is_array()) ctx.Fail("expected a list");
    // Checked before reset, so that an oversized input never sizes the list.
    if (j.size() > a_.maxCount)
        ctx.Fail("a list of at most " + std::to_string(a_.maxCount) + " entries, not " +
                 std::to_string(j.size()));
    const FieldKind& element = a_.element();
    // The list gets its full length before the first element loads, and data is fetched after
    // that, since resizing may move the storage. It also keeps element addresses steady for
    // references that captured theirs.
    a_.reset(v, j.size());
    void* data = a_.data(v);
    for (size_t i = 0; i < j.size(); ++i) {
        PointerScope scope(ctx, std::to_string(i));
        element.Load(ByteAt(data, i * a_.stride), j[i], ctx);
    }
}
void List::Copy(const void* from, void* to, const CopyContext& ctx) const {
    const FieldKind& element = a_.element();
    const size_t n = a_.size(from);
    // The target is sized before dst is fetched, for the same reason as in Load. Each element then
    // copies through its own kind, which lets references inside a list be remapped.
    a_.reset(to, n);
    const void* src = a_.data(const_cast<void*>(from));
    void* dst = a_.data(to);
    for (size_t i = 0; i < n; ++i) element.Copy(ByteAt(src, i * a_.stride), ByteAt(dst, i * a_.stride), ctx);
}

void FixedArray::Save(const void* v, Json& out, FieldSaveContext& ctx) const {
    const FieldKind& element = element_();
    out = Json::array();
    for (size_t i = 0; i < count_; ++i) element.Save(ByteAt(v, i * stride_), out.emplace_back(), ctx);
}
void FixedArray::Load(void* v, const Json& j, FieldLoadContext& ctx) const {
    if (!j.is_array()) ctx.Fail("expected a list");
    if (j.size() > count_) ctx.Fail("expected at most " + std::to_string(count_) + " values");
    const FieldKind& element = element_();
    // A shorter list is accepted: with count_ 4 and two entries, elements 2 and 3 keep what they
    // held before.
    for (size_t i = 0; i < j.size(); ++i) {
        PointerScope scope(ctx, std::to_string(i));
        element.Load(ByteAt(v, i * stride_), j[i], ctx);
    }
}
void FixedArray::Copy(const void* from, void* to, const CopyContext& ctx) const {
    const FieldKind& element = element_();
    for (size_t i = 0; i < count_; ++i) element.Copy(ByteAt(from, i * stride_), ByteAt(to, i * stride_), ctx);
}

void Record::Save(const void* v, Json& out, FieldSaveContext& ctx) const {
    out = Json::object();
    for (const FieldSlot& f : fields_()) f.kind->Save(f.Address(v), out[f.name], ctx);
}
void Record::Load(void* v, const Json& j, FieldLoadContext& ctx) const {
    if (!j.is_object()) ctx.Fail("expected an object");
    const auto& fields = fields_();
    // Walks the keys of the input rather than the fields, so a field left out keeps its present
    // value and a key that matches no field is an error.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const FieldSlot* f = nullptr;
        for (const auto& e : fields)
            if (e.name == it.key()) f = &e;
        // Opened before the unknown-field check, so that the failure is reported at this key.
        PointerScope scope(ctx, it.key());
        if (!f) ctx.Fail("unknown field " + QuoteInput(it.key()));
        f->kind->Load(f->Address(v), it.value(), ctx);
    }
}
void Record::Copy(const void* from, void* to, const CopyContext& ctx) const {
    for (const FieldSlot& f : fields_()) f.kind->Copy(f.Address(from), f.Address(to), ctx);
}

}  // namespace pl::kinds
