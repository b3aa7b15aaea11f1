#pragma once
// The type registry: each component type registers its name, its designer fields (loaded from scene
// files, copied with templates, dumped by scripts) and its methods callable by name (delayed and
// repeating calls, animation events, button bindings) in one static function beside the class:
//
//   class Beacon : public pl::Component {
//   public:
//       PL_COMPONENT(Beacon)
//       float range = 10;
//       void Flash();
//       static void Register(pl::TypeBuilder<Beacon>& t) {
//           t.Field("range", &Beacon::range);
//           t.Method("Flash", &Beacon::Flash);
//       }
//   };
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/core/field_codec.h"
#include "platform/core/method_call.h"
#include "platform/core/routine.h"

namespace pl {

class Component;

// A clear failure of the engine's contract: a call by a name the type lacks, a bad binding.
struct EngineError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The argument of a call by name (animation events and buttons may carry one).
using MethodArg = std::variant<std::monostate, int, float, bool, std::string>;
std::string MethodArgText(const MethodArg& a);

struct MethodInfo {
    enum class ArgKind { None, Int, Float, Bool, String };
    std::string name;
    ArgKind arg = ArgKind::None;
    std::function<void(Component&, const MethodArg&)> call;        // plain methods
    std::function<Routine(Component&, const MethodArg&)> routine;  // methods that are routines
    // Methods that take several arguments, or an object, a component, a vector or a colour: their
    // parameters in order and the call (see method_call.h). Empty for the others.
    std::vector<ParamInfo> params = {};
    std::function<void(Component&, const std::vector<CallArg>&)> callWith = {};
};

using FieldInfo = FieldEntry<Component>;

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;  // empty for abstract types
    std::vector<FieldInfo> fields;
    std::unordered_map<std::string, MethodInfo> methods;
    int executionOrder = 0;  // lower starts and updates first

    const FieldInfo* FindField(std::string_view n) const;
    const MethodInfo* FindMethod(std::string_view n) const;
};

namespace detail {
// Add a field or a method to a type being registered. A name given twice on one type is an
// EngineError: a silent replacement would hide which of the two a scene or a timer reaches.
void AddField(TypeInfo& type, FieldInfo field);
void AddMethod(TypeInfo& type, MethodInfo method);
MethodArg ConvertArg(const MethodArg& in, MethodInfo::ArgKind want, const std::string& method);
template <class A>
constexpr MethodInfo::ArgKind ArgKindOf() {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, bool>)
        return MethodInfo::ArgKind::Bool;
    else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>)
        return MethodInfo::ArgKind::Int;
    else if constexpr (std::is_floating_point_v<D>)
        return MethodInfo::ArgKind::Float;
    else
        return MethodInfo::ArgKind::String;
}
template <class A>
decltype(auto) ArgValue(const MethodArg& a) {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, bool>)
        return std::get<bool>(a);
    else if constexpr (std::is_enum_v<D>)
        return static_cast<D>(std::get<int>(a));
    else if constexpr (std::is_integral_v<D>)
        return static_cast<D>(std::get<int>(a));
    else if constexpr (std::is_floating_point_v<D>)
        return static_cast<D>(std::get<float>(a));
    else
        return std::get<std::string>(a);
}
}  // namespace detail

template <class C>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class F, class B>
    TypeBuilder& Field(const char* name, F B::*member) {
        static_assert(std::is_base_of_v<B, C>);
        FieldInfo f;
        f.name = name;
        f.save = [member](const Component& c, FieldSaveContext& ctx) {
            return FieldCodec<F>::Save(static_cast<const C&>(c).*member, ctx);
        };
        f.load = [member](Component& c, const Json& j, FieldLoadContext& ctx) {
            FieldCodec<F>::Load(static_cast<C&>(c).*member, j, ctx);
        };
        f.copy = [member](const Component& src, Component& dst, const CopyContext& ctx) {
            FieldCodec<F>::Copy(static_cast<const C&>(src).*member, static_cast<C&>(dst).*member, ctx);
        };
        detail::AddField(info_, std::move(f));
        return *this;
    }

    template <class B>
    TypeBuilder& Method(const char* name, void (B::*fn)()) {
        static_assert(std::is_base_of_v<B, C>);
        MethodInfo m{name,
                     MethodInfo::ArgKind::None,
                     [fn](Component& c, const MethodArg&) { (static_cast<C&>(c).*fn)(); },
                     {}};
        detail::AddMethod(info_, std::move(m));
        return *this;
    }
    template <class B, class A>
    requires(!detail::kNeedsCallArgs<A>) TypeBuilder& Method(const char* name, void (B::*fn)(A)) {
        static_assert(std::is_base_of_v<B, C>);
        constexpr auto kind = detail::ArgKindOf<A>();
        MethodInfo m{name,
                     kind,
                     [fn, n = std::string(name)](Component& c, const MethodArg& a) {
                         MethodArg v = detail::ConvertArg(a, kind, n);
                         (static_cast<C&>(c).*fn)(detail::ArgValue<A>(v));
                     },
                     {}};
        detail::AddMethod(info_, std::move(m));
        return *this;
    }
    // Several arguments, or one that a single MethodArg cannot carry: reached by a script's `call`
    // with every argument; a timer, button or event by name cannot call it.
    template <class B, class... A>
    requires(sizeof...(A) >= 2 || (sizeof...(A) == 1 && (detail::kNeedsCallArgs<A> && ...)))
        TypeBuilder& Method(const char* name, void (B::*fn)(A...)) {
        static_assert(std::is_base_of_v<B, C>);
        MethodInfo m;
        m.name = name;
        m.call = [n = std::string(name)](Component&, const MethodArg&) {
            throw EngineError("method '" + n + "' takes " + std::to_string(sizeof...(A)) +
                              " arguments, which a call by name with one or none cannot give");
        };
        m.params = {detail::ParamOf<A>()...};
        m.callWith = [fn, n = std::string(name), params = m.params](Component& c,
                                                                    const std::vector<CallArg>& args) {
            detail::CheckCallArgs(params, args, n);
            detail::CallWithArgs<C>(c, fn, args, std::index_sequence_for<A...>{});
        };
        detail::AddMethod(info_, std::move(m));
        return *this;
    }
    // A method that is a routine, started by name with StartRoutine.
    template <class B>
    TypeBuilder& Routine(const char* name, pl::Routine (B::*fn)()) {
        static_assert(std::is_base_of_v<B, C>);
        MethodInfo m{name, MethodInfo::ArgKind::None, {}, [fn](Component& c, const MethodArg&) {
                         return (static_cast<C&>(c).*fn)();
                     }};
        detail::AddMethod(info_, std::move(m));
        return *this;
    }
    template <class B, class A>
    TypeBuilder& Routine(const char* name, pl::Routine (B::*fn)(A)) {
        static_assert(std::is_base_of_v<B, C>);
        constexpr auto kind = detail::ArgKindOf<A>();
        MethodInfo m{name, kind, {}, [fn, n = std::string(name)](Component& c, const MethodArg& a) {
                         MethodArg v = detail::ConvertArg(a, kind, n);
                         return (static_cast<C&>(c).*fn)(detail::ArgValue<A>(v));
                     }};
        detail::AddMethod(info_, std::move(m));
        return *this;
    }

    // Takes in everything a base component type registers.
    template <class B>
    TypeBuilder& Inherit() {
        static_assert(std::is_base_of_v<B, C>);
        TypeBuilder<B> base(info_);
        B::Register(base);
        return *this;
    }

    TypeBuilder& ExecutionOrder(int order) {
        info_.executionOrder = order;
        return *this;
    }

private:
    TypeInfo& info_;
};

// Declares the type's registry name; put it first in the class body.
#define PL_COMPONENT(Name) static constexpr std::string_view kTypeName = #Name;

class TypeRegistry {
public:
    TypeRegistry() = default;
    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;

    // Registers C under its PL_COMPONENT name (once), calling C::Register when the class has one.
    template <class C>
    const TypeInfo& Add() {
        auto it = byType_.find(std::type_index(typeid(C)));
        if (it != byType_.end()) return *it->second;
        auto info = std::make_unique<TypeInfo>();
        info->name = std::string(C::kTypeName);
        info->type = std::type_index(typeid(C));
        if constexpr (!std::is_abstract_v<C> && std::is_default_constructible_v<C>)
            info->create = [] { return std::unique_ptr<Component>(new C()); };
        if constexpr (requires(TypeBuilder<C> & b) { C::Register(b); }) {
            TypeBuilder<C> b(*info);
            C::Register(b);
        }
        return Insert(std::move(info));
    }

    template <class C>
    const TypeInfo* Find() const {
        auto it = byType_.find(std::type_index(typeid(C)));
        return it == byType_.end() ? nullptr : it->second;
    }
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(const std::type_index& t) const;
    std::vector<std::string> Names() const;

private:
    const TypeInfo& Insert(std::unique_ptr<TypeInfo> info);
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::type_index, const TypeInfo*> byType_;
    std::unordered_map<std::string, const TypeInfo*> byName_;
};

}  // namespace pl
