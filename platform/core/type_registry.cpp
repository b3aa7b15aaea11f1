/*
 * Keeps the table of component types and converts arguments for calls by name. A type's entry is
 * made by NewType, filled through AddField and AddMethod, and becomes findable only when Insert
 * files it. The registry owns the entries in types_, while the name and type maps hold plain
 * pointers to them. A repeated type name, field or method ends in an EngineError. ConvertArg comes
 * in later, at call time, to turn what a binding carries into the kind the method takes.
 */
#include "platform/core/type_registry.h"

#include <charconv>
#include <cmath>

#include "platform/core/input_quote.h"
#include "platform/core/saturating.h"

namespace pl {

const FieldInfo* TypeInfo::FindField(std::string_view n) const {
    // The result points into the vector, so it holds only until another field is added to the
    // type.
    for (const auto& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view n) const {
    auto it = methods.find(std::string(n));
    return it == methods.end() ? nullptr : &it->second;
}

std::unique_ptr<TypeInfo> TypeRegistry::NewType(std::string name, const std::type_info& type) {
    auto info = std::make_unique<TypeInfo>();
    info->name = std::move(name);
    info->type = std::type_index(type);
    return info;
}

const TypeInfo& TypeRegistry::Insert(std::unique_ptr<TypeInfo> info) {
    // Checked before either map changes, so a throw leaves the registry as it was. Add returns
    // early for a C++ type it already knows, so this catches two classes sharing one name.
    if (byName_.count(info->name))
        throw EngineError("two component types registered under the name '" + info->name + "'");
    // The entry lives on the heap and stays put when types_ grows, so this pointer and the
    // returned reference remain good.
    const TypeInfo* p = info.get();
    byType_[p->type] = p;
    byName_[p->name] = p;
    types_.push_back(std::move(info));
    return *p;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(const std::type_index& t) const {
    auto it = byType_.find(t);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<std::string> TypeRegistry::Names() const {
    std::vector<std::string> out;
    // Registration order, which unlike the order of the hash maps is the same on each run.
    for (auto& t : types_) out.push_back(t->name);
    return out;
}

std::string MethodArgText(const MethodArg& a) {
    // The cases follow the order of the alternatives in MethodArg, so the two must change
    // together. An argument without a value gives empty text.
    switch (a.index()) {
        case 1:
            return std::to_string(std::get<int>(a));
        case 2:
            // Written with six decimals: 0.5 becomes "0.500000".
            return std::to_string(std::get<float>(a));
        case 3:
            return std::get<bool>(a) ? "true" : "false";
        case 4:
            return std::get<std::string>(a);
        default:
            return "";
    }
}

namespace detail {

void AddField(TypeInfo& type, FieldInfo field) {
    // Inherited fields land in the same TypeInfo, so a derived type cannot reuse a field name of
    // its base either.
    if (type.FindField(field.name))
        throw EngineError(type.name + " registers the field '" + field.name + "' twice");
    type.fields.push_back(std::move(field));
}

void AddMethod(TypeInfo& type, MethodInfo method) {
    if (type.FindMethod(method.name))
        throw EngineError(type.name + " registers the method '" + method.name + "' twice");
    std::string name = method.name;
    type.methods.emplace(std::move(name), std::move(method));
}

// The result holds exactly the alternative that `want` names. ArgValue relies on this: its
// std::get would throw on any other.
MethodArg ConvertArg(const MethodArg& in, MethodArgKind want, const std::string& method) {
    using K = MethodArgKind;
    // Always throws; the return type just lets callers write `return fail(...)`.
    auto fail = [&](const char* what) -> MethodArg {
        throw EngineError("method '" + method + "' takes " + what + ", got " + QuoteInput(MethodArgText(in)));
    };
    if (want == K::None) return {};
    // A missing argument is an error, not a silent 0 or empty text.
    if (std::holds_alternative<std::monostate>(in)) {
        switch (want) {
            case K::Int:
                return fail("an integer");
            case K::Float:
                return fail("a number");
            case K::Bool:
                return fail("a flag");
            default:
                return fail("a text");
        }
    }
    if (want == K::String) return MethodArgText(in);
    if (auto* s = std::get_if<std::string>(&in)) {
        const char* b = s->data();
        const char* e = s->data() + s->size();
        if (want == K::Bool) {
            if (*s == "true" || *s == "1") return true;
            if (*s == "false" || *s == "0") return false;
            return fail("a flag");
        }
        if (want == K::Int) {
            int v = 0;
            auto r = std::from_chars(b, e, v);
            // The whole text must be the number: "12" gives 12, while "12abc", "1.5", " 12", an
            // empty text and a value too large for int all fail.
            if (r.ec != std::errc() || r.ptr != e) return fail("an integer");
            return v;
        }
        float v = 0;
        auto r = std::from_chars(b, e, v);
        // "nan" and "inf" read as floats, but no amount of the game means them.
        if (r.ec != std::errc() || r.ptr != e || !std::isfinite(v)) return fail("a number");
        return v;
    }
    if (want == K::Int) {
        if (auto* i = std::get_if<int>(&in)) return *i;
        // A plain cast of a float outside int's range would be undefined behaviour.
        if (auto* f = std::get_if<float>(&in)) return SaturatingToInt(*f);
        return std::get<bool>(in) ? 1 : 0;
    }
    if (want == K::Float) {
        if (auto* f = std::get_if<float>(&in)) return *f;
        if (auto* i = std::get_if<int>(&in)) return static_cast<float>(*i);
        return std::get<bool>(in) ? 1.0f : 0.0f;
    }
    // want Bool
    if (auto* b = std::get_if<bool>(&in)) return *b;
    // Anything but zero counts as true, so -1 does too.
    if (auto* i = std::get_if<int>(&in)) return *i != 0;
    return std::get<float>(in) != 0.0f;
}

}  // namespace detail
}  // namespace pl
