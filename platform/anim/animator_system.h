#pragma once
// Steps every animator once per frame, after the per-frame updates, timers and routines and before
// the late updates, as the engine's animation pass runs.
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/world_service.h"

namespace pl {

class Animator;
class World;

class AnimatorSystem : public WorldService {
public:
    explicit AnimatorSystem(World& world) : world_(world) {}
    void Add(Animator& a);
    size_t count() const { return animators_.size(); }

    void Frame(float dt) override;
    void OnSceneUnload() override { animators_.clear(); }

private:
    World& world_;
    std::vector<Ref<Animator>> animators_;
};

}  // namespace pl
