#pragma once
// Calls by method name that scene data sets up: a button's handler, an animation event, a clock
// binding, a field that names a method. A component that holds such data lists its calls, and the
// scene loader checks each against its target once the file's references are in place, so that a
// misspelt name fails the load instead of a press in the middle of play.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/type_registry.h"

namespace pl {

class GameObject;

struct NamedCall {
    enum class Reach {
        One,    // the component of type `component` on the target, or the first that has the method
        Every,  // each component of the target that has the method (a message); at least one must
    };
    std::string what;                    // for the message: "onClick", "animation event 'Bite'", ...
    std::string field;                   // where the name is written, below the writer's "fields"
    const Component* writer = nullptr;   // the component whose data holds it; none: the lister
    const GameObject* target = nullptr;  // none: the data names no target
    std::string component;               // Reach::One: a type name on the target; empty: any
    std::string method;
    Reach reach = Reach::One;
    bool routineAnswers = true;  // a routine of that name may take the call
    // What the call passes to the method that answers (its argument kind decides); empty: nothing.
    std::function<MethodArg(const MethodInfo&)> argument;
};

// Implemented by components whose designer data holds calls by name.
class NamedCallSource {
public:
    virtual ~NamedCallSource() = default;
    virtual void ListNamedCalls(std::vector<NamedCall>& out) const = 0;
};

// The component that a Reach::One call goes to: the one of type `component` (when given) that has
// the method, else the first component that has it. None, with `why` set, when there is none.
Component* FindReceiver(const GameObject& target, std::string_view component, const std::string& method,
                        std::string& why);

}  // namespace pl
