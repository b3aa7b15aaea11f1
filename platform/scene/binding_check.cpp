/*
 * Tries out the calls by name that loaded components list, without making them, and throws
 * SceneError at the first that would fail. CheckNamedCalls collects the calls of each
 * NamedCallSource, Problem finds the receivers, and Refusal judges one receiver. Between them an
 * empty string means that the call is fine.
 */
#include "platform/scene/binding_check.h"

#include <unordered_map>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/input_quote.h"
#include "platform/core/named_call.h"
#include "platform/scene/scene_error.h"

namespace pl {

namespace {

// Why `receiver` cannot take the call, or "" when it can.
std::string Refusal(const NamedCall& call, const Component& receiver) {
    // The pointer is dereferenced at once, so the receiver must be known to have the method before
    // this is called.
    const MethodInfo& m = *receiver.type()->FindMethod(call.method);
    const std::string who =
        std::string(receiver.typeName()) + " on " + QuoteInput(receiver.gameObject().path());
    if (!m.call && m.callWith)
        return who + ": " + QuoteInput(call.method) + " takes " + std::to_string(m.params.size()) +
               " arguments, which a call by name cannot give";
    if (!m.call && !call.routineAnswers)
        return who + ": " + QuoteInput(call.method) + " is a routine, not a method";
    try {
        // The converted value is dropped; the conversion runs only to see whether it throws.
        detail::ConvertArg(call.argument ? call.argument(m) : MethodArg{}, m.arg, call.method);
    } catch (const EngineError& e) {
        return who + ": " + e.what();
    }
    return "";
}

// Why the call cannot be made, or "" when it can.
std::string Problem(const NamedCall& call) {
    if (!call.target) return "calls " + QuoteInput(call.method) + " but names no target object";
    std::string why;
    if (call.reach == NamedCall::Reach::One) {
        const Component* c = FindReceiver(*call.target, call.component, call.method, why);
        return c ? Refusal(call, *c) : why;
    }
    bool any = false;
    // Components without the method are passed over, but one that has it and refuses fails the
    // whole call, even if others would accept.
    for (const auto& c : call.target->components()) {
        if (!c->HasMethod(call.method)) continue;
        any = true;
        if (std::string refused = Refusal(call, *c); !refused.empty()) return refused;
    }
    return any ? ""
               : "no component on " + QuoteInput(call.target->path()) + " has a method named " +
                     QuoteInput(call.method);
}

}  // namespace

void CheckNamedCalls(const std::vector<LoadedComponent>& loaded) {
    std::unordered_map<const Component*, const LoadedComponent*> sites;
    // Filled for all components first, since the writer of a call may stand later in the list than
    // its source.
    for (const auto& l : loaded) sites[l.component] = &l;
    std::vector<NamedCall> calls;
    for (const auto& l : loaded) {
        const auto* source = dynamic_cast<const NamedCallSource*>(l.component);
        if (!source) continue;
        calls.clear();
        source->ListNamedCalls(calls);
        for (const NamedCall& call : calls) {
            const std::string problem = Problem(call);
            if (problem.empty()) continue;
            // The name stands in the writer's data (an animator's events are in its controller's);
            // a writer this file did not make is named through the component that uses it.
            auto writer = call.writer ? sites.find(call.writer) : sites.end();
            // With no writer, the field belongs to `l` itself; with a known writer, to that
            // component. For an unknown writer the field is not one of `l`, so the pointer stops
            // at the component.
            const bool inPlace = !call.writer || writer != sites.end();
            const LoadedComponent& at = writer != sites.end() ? *writer->second : l;
            throw SceneError(at.file, inPlace ? at.pointer + "/fields/" + call.field : at.pointer,
                             call.what.empty() ? problem : call.what + ": " + problem);
        }
    }
}

}  // namespace pl
