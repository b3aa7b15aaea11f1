#pragma once
// A facility of the engine that lives beside the world's objects (physics, tweens, the animator
// driver, the interface toolkit, the sky). The world creates each on first use and calls its hooks
// at fixed points of the loop, in the order of `order()`.
namespace pl {

class World;
class GameObject;
class Component;

class WorldService {
public:
    virtual ~WorldService() = default;
    virtual int order() const { return 0; }
    // After FixedUpdate of every component, once per physics step (physics simulates here).
    virtual void FixedStep(float /*dt*/) {}
    // After the per-frame updates, timers and routines, before LateUpdate.
    virtual void Frame(float /*dt*/) {}
    // After LateUpdate.
    virtual void LateFrame() {}
    // Last thing in the frame, after deferred destroys (the store commits here).
    virtual void EndOfFrame() {}
    // An object became active or inactive in the hierarchy.
    virtual void OnActiveChanged(GameObject& /*go*/, bool /*active*/) {}
    // A component was enabled or disabled (only while its object is active).
    virtual void OnEnabledChanged(Component& /*c*/, bool /*enabled*/) {}
    // Just before a component or an object is freed.
    virtual void OnComponentDestroyed(Component& /*c*/) {}
    virtual void OnObjectDestroyed(GameObject& /*go*/) {}
    // Before the world unloads every object for a scene change.
    virtual void OnSceneUnload() {}
};

}  // namespace pl
