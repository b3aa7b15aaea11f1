/*
 * Turns a binding's names into a live component and method at the moment of the call, so nothing
 * found is cached. Call and the check entry made by ListAs both choose the argument through
 * ArgumentFor, so a check sees the argument a real call would pass.
 */
#include "platform/ui/method_binding.h"

#include "platform/core/game_object.h"
#include "platform/core/input_quote.h"

namespace pl {

Component& MethodBinding::Resolve() const {
    GameObject* go = target.get();
    if (!go) throw EngineError("binding of " + QuoteInput(method) + " has no target object");
    std::string why;
    Component* c = FindReceiver(*go, component, method, why);
    if (!c) throw EngineError("binding: " + why);
    return *c;
}

MethodArg MethodBinding::ArgumentFor(const MethodInfo& m, const MethodArg& eventValue) const {
    if (m.arg == MethodInfo::ArgKind::None) return {};
    // Written text wins over the event: with "3" written, a slider at 0.5 still passes "3".
    if (!argument.empty()) return argument;
    if (!std::holds_alternative<std::monostate>(eventValue)) return eventValue;
    if (m.arg == MethodInfo::ArgKind::String) return std::string();
    return {};
}

void MethodBinding::Call(const MethodArg& eventValue) const {
    if (!isSet()) return;
    Component& c = Resolve();
    // Dereferencing FindMethod relies on Resolve, which throws unless it found a receiver for this
    // method.
    c.CallMethod(method, ArgumentFor(*c.type()->FindMethod(method), eventValue));
}

void MethodBinding::ListAs(const std::string& field, const MethodArg& eventValue,
                           std::vector<NamedCall>& out) const {
    if (!isSet()) return;
    NamedCall call;
    call.what = field;
    call.field = field + "/method";
    call.target = target.get();
    call.component = component;
    call.method = method;
    // Captures copies, so the entry does not depend on this binding staying alive.
    call.argument = [copy = *this, eventValue](const MethodInfo& m) {
        return copy.ArgumentFor(m, eventValue);
    };
    out.push_back(std::move(call));
}

}  // namespace pl
