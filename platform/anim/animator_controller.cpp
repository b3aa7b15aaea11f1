/*
 * Finds states and parameters by exact name, returning pointers into the controller's own lists,
 * or null when nothing matches.
 */
#include "platform/anim/animator_controller.h"

namespace pl {

const AnimatorStateData* AnimatorController::FindState(std::string_view name) const {
    for (const auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

const AnimatorParameter* AnimatorController::FindParameter(std::string_view name) const {
    for (const auto& p : parameters)
        if (p.name == name) return &p;
    return nullptr;
}

const AnimatorStateData* AnimatorController::entryState() const {
    // A defaultState that matches nothing falls back to the first state, just as an empty one
    // does.
    if (!defaultState.empty())
        if (const auto* s = FindState(defaultState)) return s;
    return states.empty() ? nullptr : &states.front();
}

}  // namespace pl
