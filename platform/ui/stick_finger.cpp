/*
 * Turns a pixel offset into touches on the Input service. FindStick supplies the widget and its
 * reach; Hold then compares the wanted position with the remembered one and sends a touch down,
 * move or up. The finger's state carries over between calls, so a steady offset sends nothing new.
 */
#include "platform/ui/stick_finger.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/widget.h"

namespace pl {

namespace {

bool FingerDown(const Input& in, int id) {
    for (const Touch& t : in.touches())
        if (t.fingerId == id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return true;
    return false;
}

float StickTravel(const GameObject& go) {
    for (const auto& c : go.components()) {
        const auto* h = dynamic_cast<const PointerHandler*>(c.get());
        if (h && c->isActiveAndEnabled() && h->stickTravel() > 0) return h->stickTravel();
    }
    return 0;
}

}  // namespace

void StickFinger::Hold(World& world, const Widget* stick, Vector2 offset) {
    Input& in = world.Service<Input>();
    // The input no longer knows this finger, so the flag is cleared without a TouchUp and the
    // press below can happen again.
    if (down_ && !FingerDown(in, id_)) down_ = false;
    if (offset == Vector2{} || !stick || !stick->isVisible()) {
        if (down_) in.TouchUp(id_, at_);
        down_ = false;
        return;
    }
    if (!down_) {
        // Taken once per press: later offsets count from here even if the widget moves.
        origin_ = stick->screenRect().center();
        in.TouchDown(id_, origin_);
        down_ = true;
        at_ = origin_;
    }
    const Vector2 to = origin_ + offset;
    if (to != at_) in.TouchMove(id_, to);
    at_ = to;
}

const Widget* StickFinger::FindStick(World& world, float& travelPixels) {
    std::vector<const Transform*> stack;
    // Walked in tree order, so the first stick of the scene wins.
    const auto& roots = world.roots();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(&(*it)->transform());
    while (!stack.empty()) {
        const Transform* t = stack.back();
        stack.pop_back();
        const GameObject& go = t->gameObject();
        // Skips the whole subtree, while a hidden widget further down skips only itself and its
        // children are still walked.
        if (!go.activeInHierarchy() || go.IsDestroyPending()) continue;
        if (const Widget* w = WidgetOf(go); w && w->isVisible()) {
            if (const float travel = StickTravel(go); travel > 0) {
                // A travel of 50 at scale 2 is 100 pixels; the floor keeps the result above zero
                // at scale 0.
                travelPixels = travel * std::max(std::fabs(FrameOf(*t).scale.x), 1e-3f);
                return w;
            }
        }
        const auto& kids = t->children();
        for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
    }
    return nullptr;
}

}  // namespace pl
