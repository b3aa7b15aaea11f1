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

enum class MethodArgKind { None, Int, Float, Bool, String };

namespace detail {
MethodArg ConvertArg(const MethodArg& in, MethodArgKind want, const std::string& method);
}  // namespace detail

// A by-name entry point: a thunk and the member function it calls. Called like a function
// (m.call(component, arg)); tests false when the method is not of this sort.
template <class R>
class MethodCall {
public:
    using Thunk = R (*)(const MemberBytes& fn, Component& c, const MethodArg& a);
    MethodCall() = default;
    MethodCall(Thunk thunk, MemberBytes fn, MethodArgKind arg, std::string method)
        : thunk_(thunk), fn_(fn), arg_(arg), method_(std::move(method)) {}

    explicit operator bool() const { return thunk_ != nullptr; }
    R operator()(Component& c, const MethodArg& a) const {
        // A method without an argument ignores what a binding or an event carries.
        if (arg_ == MethodArgKind::None) return thunk_(fn_, c, a);
        return thunk_(fn_, c, detail::ConvertArg(a, arg_, method_));
    }

private:
    Thunk thunk_ = nullptr;
    MemberBytes fn_;
    MethodArgKind arg_ = MethodArgKind::None;
    std::string method_;
};

struct MethodInfo {
    using ArgKind = MethodArgKind;
    std::string name;
    ArgKind arg = ArgKind::None;
    MethodCall<void> call;        // plain methods
    MethodCall<Routine> routine;  // methods that are routines
    // Methods that take several arguments, or an object, a component, a vector or a colour: their
    // parameters in order and the call (see method_call.h). Empty for the others. Such methods have
    // no `call`: a button, a timer or an event by name cannot give them their arguments.
    std::vector<ParamInfo> params = {};
    std::function<void(Component&, const std::vector<CallArg>&)> callWith = {};
};

using FieldInfo = FieldEntry<Component>;

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::unique_ptr<Component> (*create)() = nullptr;  // none for abstract types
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
template <class A>
constexpr MethodArgKind ArgKindOf() {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, bool>)
        return MethodArgKind::Bool;
    else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>)
        return MethodArgKind::Int;
    else if constexpr (std::is_floating_point_v<D>)
        return MethodArgKind::Float;
    else
        return MethodArgKind::String;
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
// Calls a member function of B (C or a base of C) on a component of type C; the argument has
// already been converted to the kind the method takes.
template <class C, class R, class B, class... A>
R CallMember(const MemberBytes& fn, Component& c, const MethodArg& a) {
    (void)a;
    return (static_cast<C&>(c).*(fn.As<R (B::*)(A...)>()))(ArgValue<A>(a)...);
}
}  // namespace detail

template <class C>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class F, class B>
    TypeBuilder& Field(const char* name, F B::*member) {
        static_assert(std::is_base_of_v<B, C>);
        detail::AddField(info_, FieldInfo{detail::MakeFieldSlot<Component, C, B, F>(name, member)});
        return *this;
    }

    template <class B>
    TypeBuilder& Method(const char* name, void (B::*fn)()) {
        static_assert(std::is_base_of_v<B, C>);
        return Add<void>(name, MethodArgKind::None, &detail::CallMember<C, void, B>, fn);
    }
    template <class B, class A>
    requires(!detail::kNeedsCallArgs<A>) TypeBuilder& Method(const char* name, void (B::*fn)(A)) {
        static_assert(std::is_base_of_v<B, C>);
        return Add<void>(name, detail::ArgKindOf<A>(), &detail::CallMember<C, void, B, A>, fn);
    }
    // Several arguments, or one that a single MethodArg cannot carry: reached by a script's `call`
    // with every argument; a timer, button or event by name cannot call it.
    template <class B, class... A>
    requires(sizeof...(A) >= 2 || (sizeof...(A) == 1 && (detail::kNeedsCallArgs<A> && ...)))
        TypeBuilder& Method(const char* name, void (B::*fn)(A...)) {
        static_assert(std::is_base_of_v<B, C>);
        MethodInfo m;
        m.name = name;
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
        return Add<pl::Routine>(name, MethodArgKind::None, &detail::CallMember<C, pl::Routine, B>, fn);
    }
    template <class B, class A>
    TypeBuilder& Routine(const char* name, pl::Routine (B::*fn)(A)) {
        static_assert(std::is_base_of_v<B, C>);
        return Add<pl::Routine>(name, detail::ArgKindOf<A>(), &detail::CallMember<C, pl::Routine, B, A>, fn);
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
    template <class R, class Fn>
    TypeBuilder& Add(const char* name, MethodArgKind arg, typename MethodCall<R>::Thunk thunk, Fn fn) {
        MethodInfo m;
        m.name = name;
        m.arg = arg;
        if constexpr (std::is_same_v<R, void>)
            m.call = MethodCall<void>(thunk, MemberBytes::Of(fn), arg, name);
        else
            m.routine = MethodCall<R>(thunk, MemberBytes::Of(fn), arg, name);
        detail::AddMethod(info_, std::move(m));
        return *this;
    }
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
        if (const TypeInfo* known = Find(std::type_index(typeid(C)))) return *known;
        std::unique_ptr<TypeInfo> info = NewType(std::string(C::kTypeName), typeid(C));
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
        return Find(std::type_index(typeid(C)));
    }
    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(const std::type_index& t) const;
    std::vector<std::string> Names() const;

private:
    static std::unique_ptr<TypeInfo> NewType(std::string name, const std::type_info& type);
    const TypeInfo& Insert(std::unique_ptr<TypeInfo> info);
    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::type_index, const TypeInfo*> byType_;
    std::unordered_map<std::string, const TypeInfo*> byName_;
};

}  // namespace pl
