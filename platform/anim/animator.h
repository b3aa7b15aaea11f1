#pragma once
// An animal's animator: named float, integer, bool and trigger parameters, the state it plays with
// its normalised time, cross-fades, speed, and the animation events its clips raise. The state
// machine comes from a shared AnimatorController; without one, any state name plays as a looping
// one-second clip, so code that only plays states by name still reads back what it played.
//
// The AnimatorSystem steps every enabled animator once per frame after the updates (scaled time,
// or real time with `unscaledTime`). Calls take effect at once: Play changes the current state
// immediately, a trigger waits until a transition takes it or it is reset.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/anim/animator_controller.h"
#include "platform/core/component.h"
#include "platform/core/named_call.h"
#include "platform/core/ref.h"

namespace pl {

// A parameter's name with its id, worked out once, so that the writes every animal makes each step
// look nothing up by text:
//   static const pl::AnimatorParameterId kMoveSpeed("moveSpeed");
//   animator->SetFloat(kMoveSpeed, speed);
struct AnimatorParameterId {
    explicit AnimatorParameterId(std::string parameterName);
    static std::uint32_t Of(const std::string& name);
    std::string name;
    std::uint32_t id = 0;
};

class Animator : public Component, public NamedCallSource {
public:
    PL_COMPONENT(Animator)

    // Designer fields.
    Ref<AnimatorController> controller;
    float speed = 1;
    bool unscaledTime = false;
    // Off: re-enabling the animator (or its object) starts it over from the entry state with the
    // parameters at their defaults, as the engine does.
    bool keepStateOnDisable = false;

    // Parameters. A name the controller does not declare is created by its first setter; a name
    // declared with another type is refused with a warning.
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    // The damped setter: moves the value toward `value` as a critically damped spring over
    // `dampTime`, by the `deltaTime` the caller passes (the frame time, or a larger figure to
    // arrive almost at once). The spring's velocity is kept per parameter between calls.
    void SetFloat(const std::string& name, float value, float dampTime, float deltaTime);
    float GetFloat(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    bool IsTriggerSet(const std::string& name) const;
    bool HasParameter(const std::string& name) const;
    // The same by id, for the per-step writes.
    void SetBool(const AnimatorParameterId& p, bool value);
    void SetInteger(const AnimatorParameterId& p, int value);
    void SetFloat(const AnimatorParameterId& p, float value);
    void SetFloat(const AnimatorParameterId& p, float value, float dampTime, float deltaTime);
    void SetTrigger(const AnimatorParameterId& p);
    bool GetBool(const AnimatorParameterId& p) const;
    float GetFloat(const AnimatorParameterId& p) const;

    // States. Play of the state already playing keeps its time; Play with a normalised time
    // (0 = start) always jumps. CrossFade blends over `duration` seconds: the current state stays
    // current until the blend ends; the target is `nextState()` meanwhile.
    void Play(const std::string& state);
    void Play(const std::string& state, float normalizedTime);
    void CrossFade(const std::string& state, float duration);
    bool HasState(const std::string& state) const;
    const std::string& currentState() const { return Ready().cur_.data.name; }
    bool IsInState(const std::string& state) const { return currentState() == state; }
    float normalizedTime() const { return Ready().cur_.time; }
    float currentStateLength() const { return Ready().cur_.data.length; }
    bool IsInTransition() const { return Ready().fading_; }
    const std::string& nextState() const { return Ready().next_.data.name; }
    // Back to the entry state with every parameter at its default.
    void Rebind();

    // Raises an animation event now: calls `function` by name on every component of this object
    // that has it. Throws EngineError when none has (scripts and tests report the line).
    void FireEvent(const std::string& function, const MethodArg& arg = {});
    int eventsRaised() const { return eventsRaised_; }

    // One frame of the state machine (the AnimatorSystem calls it).
    void Step(float dt);

    void OnEnable() override;
    void OnDisable() override;
    // The events of the controller's states, each answered by the components of this object.
    void ListNamedCalls(std::vector<NamedCall>& out) const override;

    static void Register(TypeBuilder<Animator>& t) {
        t.Field("controller", &Animator::controller);
        t.Field("speed", &Animator::speed);
        t.Field("unscaledTime", &Animator::unscaledTime);
        t.Field("keepStateOnDisable", &Animator::keepStateOnDisable);
        t.Method("SetTrigger", static_cast<void (Animator::*)(const std::string&)>(&Animator::SetTrigger));
        t.Method("ResetTrigger", &Animator::ResetTrigger);
        t.Method("Play", static_cast<void (Animator::*)(const std::string&)>(&Animator::Play));
        t.Method("Rebind", &Animator::Rebind);
    }

private:
    struct Param {
        std::string name;
        std::uint32_t id = 0;
        AnimatorParameterType type = AnimatorParameterType::Float;
        float f = 0;
        int i = 0;
        bool b = false;
        float velocity = 0;  // the damped setter's spring
    };
    struct Playing {
        AnimatorStateData data;
        float time = 0;      // normalised
        float prevTime = 0;  // at the start of the last step
        bool fresh = true;   // nothing advanced yet: an event at 0 still fires
    };
    struct Fired {
        std::string function;
        std::string parameter;
    };

    void EnsureInit();
    // Readers see the controller's entry state even before the first frame (or after a new
    // controller is set).
    const Animator& Ready() const {
        const_cast<Animator*>(this)->EnsureInit();
        return *this;
    }
    Param* Writable(const std::string& name, std::uint32_t id, AnimatorParameterType type);
    const Param* Find(const std::string& name, std::uint32_t id) const;
    const Param* Slot(const std::string& name, std::uint32_t id) const;
    Param* Slot(const std::string& name, std::uint32_t id);
    void Set(const std::string& name, std::uint32_t id, AnimatorParameterType type, float f, int i, bool b);
    void SetDamped(const std::string& name, std::uint32_t id, float value, float dampTime, float deltaTime);
    bool Lookup(const std::string& state, AnimatorStateData& out) const;
    void Enter(const std::string& state, float normalizedTime);
    void Advance(Playing& p, float dt, std::vector<Fired>& fired) const;
    void EvaluateTransitions();
    bool Holds(const AnimatorCondition& c) const;
    void RaiseFromClip(const Fired& e);

    // Few per animator: a walk over their ids beats hashing the name.
    std::vector<Param> params_;
    Playing cur_;
    Playing next_;
    bool fading_ = false;
    float fadeElapsed_ = 0;
    float fadeDuration_ = 0;
    bool initialised_ = false;
    const AnimatorController* initController_ = nullptr;  // the controller the state was built from
    bool registered_ = false;
    bool wasDisabled_ = false;
    int eventsRaised_ = 0;
};

}  // namespace pl
