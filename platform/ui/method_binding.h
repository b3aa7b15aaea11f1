#pragma once
// A designer's binding of an interface event to a method by name: the target object, optionally the
// component type on it (else the first component that has the method), the method, and an optional
// argument written as text. Buttons, sliders, toggles and tween finishes call through it.
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/named_call.h"
#include "platform/core/type_registry.h"

namespace pl {

struct MethodBinding {
    Ref<GameObject> target;
    std::string component;  // type name; empty: the first component with the method
    std::string method;
    std::string argument;  // text, converted to what the method takes; empty: the event's own value

    bool isSet() const { return !method.empty(); }
    // The component the call goes to; throws EngineError when the target or the method is missing.
    Component& Resolve() const;
    // Calls the method. A method that takes an argument gets `argument` when it is written, else
    // `eventValue` (a slider's value, a toggle's state). Throws EngineError on a bad binding.
    void Call(const MethodArg& eventValue = {}) const;
    // What Call passes to `m`: nothing when it takes nothing, else `argument` when written, else
    // the event's value, else an empty text to a method that takes one.
    MethodArg ArgumentFor(const MethodInfo& m, const MethodArg& eventValue) const;
    // Adds this binding, when set, to the calls the scene loader checks. `field` is the binding's
    // field name; `eventValue` a value of the kind the event passes (none for a press).
    void ListAs(const std::string& field, const MethodArg& eventValue, std::vector<NamedCall>& out) const;

    static void Describe(RecordBuilder<MethodBinding>& r) {
        r.Field("target", &MethodBinding::target);
        r.Field("component", &MethodBinding::component);
        r.Field("method", &MethodBinding::method);
        r.Field("argument", &MethodBinding::argument);
    }
};

}  // namespace pl
