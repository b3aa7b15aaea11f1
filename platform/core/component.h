#pragma once
// Components: the game's behaviour, attached to game objects and driven by the world through fixed
// entry points. Delayed and repeating calls go by method name (registered in the type registry);
// routines start by name or from a Routine object.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/type_registry.h"

namespace pl {

class GameObject;
class Transform;
class World;
class Collider;
struct Collision;

class Component : public Object {
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    World& world() const;
    const std::string& name() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;
    const TypeInfo* type() const { return type_; }
    std::string_view typeName() const;

    // Engine entry points.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    // Particles of the effect on `effect` hit this object (ParticleSystem's collision reports).
    virtual void OnParticleCollision(GameObject& /*effect*/) {}

    // Lookups on the own object and its tree.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Calls by method name, on scaled time. Same due time: scheduling order. Names stack. Each of
    // them throws EngineError, naming type, object and name, when the type has no such method.
    void Invoke(const std::string& method, float delay);
    void InvokeRepeating(const std::string& method, float delay, float rate);
    void CancelInvoke(const std::string& method);
    void CancelInvoke();
    bool IsInvoking(const std::string& method) const;
    bool IsInvoking() const;

    // Routines. Started by name: stoppable by name. From an object: stoppable through the handle.
    RoutineHandle StartRoutine(const std::string& method, const MethodArg& arg = {});
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const std::string& method);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Calls a method registered by name on this component; fails clearly when the type lacks it.
    void CallMethod(const std::string& method, const MethodArg& arg = {});
    bool HasMethod(std::string_view method) const;

private:
    friend class GameObject;
    friend class World;
    GameObject* owner_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable delivered and OnDisable not yet
    std::uint64_t order_ = 0;     // creation order, for stable start and update order
};

}  // namespace pl
