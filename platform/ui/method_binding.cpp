#include "platform/ui/method_binding.h"

#include "platform/core/game_object.h"

namespace pl {

Component& MethodBinding::Resolve() const {
    GameObject* go = target.get();
    if (!go) throw EngineError("binding of '" + method + "' has no target object");
    if (!component.empty()) {
        Component* c = go->FindComponent(component);
        if (!c) throw EngineError("binding of '" + method + "': '" + go->path() + "' has no " + component);
        if (!c->HasMethod(method))
            throw EngineError("binding: " + component + " on '" + go->path() + "' has no method named '" +
                              method + "'");
        return *c;
    }
    for (const auto& c : go->components())
        if (c->HasMethod(method)) return *c;
    throw EngineError("binding: no component on '" + go->path() + "' has a method named '" + method + "'");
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
