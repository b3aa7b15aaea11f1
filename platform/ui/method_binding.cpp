#include "platform/ui/method_binding.h"

#include "platform/core/game_object.h"
#include "platform/core/input_quote.h"

namespace pl {

Component& MethodBinding::Resolve() const {
    GameObject* go = target.get();
    if (!go) throw EngineError("binding of " + QuoteInput(method) + " has no target object");
    if (!component.empty()) {
        Component* c = go->FindComponent(component);
        if (!c)
            throw EngineError("binding of " + QuoteInput(method) + ": " + QuoteInput(go->path()) +
                              " has no " + component);
        if (!c->HasMethod(method))
            throw EngineError("binding: " + component + " on " + QuoteInput(go->path()) +
                              " has no method named " + QuoteInput(method));
        return *c;
    }
    for (const auto& c : go->components())
        if (c->HasMethod(method)) return *c;
    throw EngineError("binding: no component on " + QuoteInput(go->path()) + " has a method named " +
                      QuoteInput(method));
}

void MethodBinding::Call(const MethodArg& eventValue) const {
    if (!isSet()) return;
    Component& c = Resolve();
    const MethodInfo* m = c.type()->FindMethod(method);
    MethodArg arg;
    if (m->arg != MethodInfo::ArgKind::None) {
        if (!argument.empty())
            arg = argument;
        else if (!std::holds_alternative<std::monostate>(eventValue))
            arg = eventValue;
        else if (m->arg == MethodInfo::ArgKind::String)
            arg = std::string();
    }
    c.CallMethod(method, arg);
}

}  // namespace pl
