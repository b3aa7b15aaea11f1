/*
 * Picks the component of a game object that answers a call by name, or returns null with a message
 * saying which object was searched and what it lacked.
 */
#include "platform/core/named_call.h"

#include "platform/core/game_object.h"
#include "platform/core/input_quote.h"

namespace pl {

Component* FindReceiver(const GameObject& target, std::string_view component, const std::string& method,
                        std::string& why) {
    if (!component.empty()) {
        // A given type name is binding: when that component lacks the method, the search fails
        // here without trying the others.
        Component* c = target.FindComponent(component);
        if (!c)
            why = QuoteInput(target.path()) + " has no " + std::string(component);
        else if (!c->HasMethod(method))
            why = std::string(component) + " on " + QuoteInput(target.path()) + " has no method named " +
                  QuoteInput(method);
        else
            return c;
        return nullptr;
    }
    for (const auto& c : target.components())
        if (c->HasMethod(method)) return c.get();
    why = "no component on " + QuoteInput(target.path()) + " has a method named " + QuoteInput(method);
    return nullptr;
}

}  // namespace pl
