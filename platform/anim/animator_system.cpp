#include "platform/anim/animator_system.h"

#include <algorithm>

#include "platform/anim/animator.h"
#include "platform/core/world.h"

namespace pl {

void AnimatorSystem::Add(Animator& a) {
    animators_.emplace_back(&a);
}

void AnimatorSystem::Frame(float dt) {
    const float real = world_.time().unscaledDeltaTime();
    // By index: an animation event may add animators (a spawned animal) while this runs.
    for (size_t i = 0; i < animators_.size(); ++i) {
        Animator* a = animators_[i].get();
        if (a && a->isActiveAndEnabled() && !a->IsDestroyPending()) a->Step(a->unscaledTime ? real : dt);
    }
    std::erase_if(animators_, [](const Ref<Animator>& r) { return !r; });
}

}  // namespace pl
