#pragma once
// Calls by name with several arguments, as the game's components call one another in code
// (EatEnemy(enemy, true), Spawn("-12", red, above, 0.5f)): the kinds of the parameters a method
// takes, in order, and the values a caller hands over. A script's `call PATH TYPE METHOD ARG...`
// goes through here; plain timers and buttons keep the single MethodArg of type_registry.h.
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace pl {

class GameObject;
class Component;

// One argument: a number, a flag, a text, a vector or colour, an object or a component. The
// alternatives follow ParamInfo::Kind, in the same order.
using CallArg = std::variant<int, float, bool, std::string, Vector2, Vector3, Color, GameObject*, Component*>;

struct ParamInfo {
    // In the order of CallArg's alternatives.
    enum class Kind { Int, Float, Bool, Text, Vector2, Vector3, Color, Object, Component };
    Kind kind = Kind::Int;
    std::string componentType;                // Component: the parameter's type, for messages
    bool (*isA)(const Component&) = nullptr;  // Component: whether a component will do
};

// "a whole number", "an object path", ... for messages.
std::string ParamKindText(const ParamInfo& p);
// Reads a script word as a value of a plain kind (not Object or Component): "12", "true", "[0,1,0]"
// (vectors and colours as a scene file writes them). Throws EngineError saying what was wanted.
CallArg ParseCallArg(const ParamInfo& p, const std::string& word, const std::string& method);

namespace detail {

template <class A>
using Bare = std::remove_cv_t<std::remove_reference_t<A>>;

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

// What an object or component parameter points at: GameObject*, T&, const Ref<T>& -> the T.
template <class D>
struct PointeeOf {
    using type = std::conditional_t<std::is_pointer_v<D>, std::remove_pointer_t<D>, D>;
};
template <class T>
struct PointeeOf<Ref<T>> {
    using type = T;
};
template <class A>
using Pointee = std::remove_cv_t<typename PointeeOf<Bare<A>>::type>;

template <class A>
constexpr bool kIsObjectParam = std::is_same_v<Pointee<A>, GameObject> &&
                                (std::is_pointer_v<Bare<A>> || std::is_reference_v<A> ||
                                 IsRef<Bare<A>>::value);

template <class A>
constexpr bool IsComponentParam() {
    if constexpr (std::is_pointer_v<Bare<A>> || std::is_reference_v<A> || IsRef<Bare<A>>::value) {
        using P = Pointee<A>;
        if constexpr (std::is_class_v<P> && !std::is_same_v<P, GameObject>)
            return std::is_base_of_v<Component, P>;
    }
    return false;
}

// Parameters the single-argument path of a call by name cannot carry.
template <class A>
constexpr bool kNeedsCallArgs = kIsObjectParam<A> ||
                                IsComponentParam<A>() || std::is_same_v<Bare<A>, Vector2> ||
                                std::is_same_v<Bare<A>, Vector3> || std::is_same_v<Bare<A>, Color>;

template <class A>
ParamInfo ParamOf() {
    using D = Bare<A>;
    using K = ParamInfo::Kind;
    if constexpr (kIsObjectParam<A>) {
        return {K::Object, {}, nullptr};
    } else if constexpr (IsComponentParam<A>()) {
        using P = Pointee<A>;
        return {K::Component, std::string(P::kTypeName),
                [](const Component& c) { return dynamic_cast<const P*>(&c) != nullptr; }};
    } else if constexpr (std::is_same_v<D, bool>) {
        return {K::Bool, {}, nullptr};
    } else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) {
        return {K::Int, {}, nullptr};
    } else if constexpr (std::is_floating_point_v<D>) {
        return {K::Float, {}, nullptr};
    } else if constexpr (std::is_same_v<D, Vector2>) {
        return {K::Vector2, {}, nullptr};
    } else if constexpr (std::is_same_v<D, Vector3>) {
        return {K::Vector3, {}, nullptr};
    } else if constexpr (std::is_same_v<D, Color>) {
        return {K::Color, {}, nullptr};
    } else {
        static_assert(std::is_convertible_v<const std::string&, A>,
                      "a parameter kind calls by name cannot pass");
        return {K::Text, {}, nullptr};
    }
}

// The argument as the parameter type wants it; the caller has checked the kinds.
template <class A>
decltype(auto) CallValue(const CallArg& a) {
    using D = Bare<A>;
    if constexpr (kIsObjectParam<A> || IsComponentParam<A>()) {
        using P = Pointee<A>;
        P* p = nullptr;
        if constexpr (std::is_same_v<P, GameObject>)
            p = std::get<GameObject*>(a);
        else
            p = dynamic_cast<P*>(std::get<Component*>(a));
        if constexpr (IsRef<D>::value)
            return D(p);
        else if constexpr (std::is_pointer_v<D>)
            return p;
        else
            return static_cast<P&>(*p);
    } else if constexpr (std::is_same_v<D, bool>) {
        return std::get<bool>(a);
    } else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) {
        return static_cast<D>(std::get<int>(a));
    } else if constexpr (std::is_floating_point_v<D>) {
        return static_cast<D>(std::get<float>(a));
    } else if constexpr (std::is_same_v<D, Vector2> || std::is_same_v<D, Vector3> ||
                         std::is_same_v<D, Color>) {
        return std::get<D>(a);
    } else {
        return std::get<std::string>(a);
    }
}

// Throws EngineError unless the arguments match the parameters in number and kind.
void CheckCallArgs(const std::vector<ParamInfo>& params, const std::vector<CallArg>& args,
                   const std::string& method);

template <class C, class B, class... A, std::size_t... I>
void CallWithArgs(Component& c, void (B::*fn)(A...), const std::vector<CallArg>& args,
                  std::index_sequence<I...>) {
    (static_cast<C&>(c).*fn)(CallValue<A>(args[I])...);
}

}  // namespace detail
}  // namespace pl
