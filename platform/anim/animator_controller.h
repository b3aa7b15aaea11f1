#pragma once
// The designers' state machine of an animal's animator: its parameters with their defaults, its
// states (clip length, loop, speed, the animation events on the clip) and the transitions between
// them. It is scene data on an asset object; many animators share one controller.
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/text_enum.h"

namespace pl {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

template <>
struct EnumNames<AnimatorParameterType> {
    static constexpr std::array<std::pair<AnimatorParameterType, std::string_view>, 4> values{
        {{AnimatorParameterType::Float, "float"},
         {AnimatorParameterType::Int, "int"},
         {AnimatorParameterType::Bool, "bool"},
         {AnimatorParameterType::Trigger, "trigger"}}};
};
template <>
struct FieldCodec<AnimatorParameterType> : TextEnumCodec<AnimatorParameterType> {};

template <>
struct EnumNames<AnimatorConditionMode> {
    static constexpr std::array<std::pair<AnimatorConditionMode, std::string_view>, 6> values{
        {{AnimatorConditionMode::If, "if"},
         {AnimatorConditionMode::IfNot, "ifNot"},
         {AnimatorConditionMode::Greater, "greater"},
         {AnimatorConditionMode::Less, "less"},
         {AnimatorConditionMode::Equals, "equals"},
         {AnimatorConditionMode::NotEqual, "notEqual"}}};
};
template <>
struct FieldCodec<AnimatorConditionMode> : TextEnumCodec<AnimatorConditionMode> {};

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
    static void Describe(RecordBuilder<AnimatorParameter>& r) {
        r.Field("name", &AnimatorParameter::name);
        r.Field("type", &AnimatorParameter::type);
        r.Field("defaultFloat", &AnimatorParameter::defaultFloat);
        r.Field("defaultInt", &AnimatorParameter::defaultInt);
        r.Field("defaultBool", &AnimatorParameter::defaultBool);
    }
};

// "if" / "ifNot" test a bool or a trigger; the others compare a float or an integer with threshold.
struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
    static void Describe(RecordBuilder<AnimatorCondition>& r) {
        r.Field("parameter", &AnimatorCondition::parameter);
        r.Field("mode", &AnimatorCondition::mode);
        r.Field("threshold", &AnimatorCondition::threshold);
    }
};

// `from` names a state, or kAnyState for a transition that leaves any state. `duration` is the
// cross-fade in seconds. With an exit time the transition is taken only as the state's normalised
// time passes it (each loop when it is below 1), and only when every condition holds.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0.25f;
    bool canTransitionToSelf = false;
    static void Describe(RecordBuilder<AnimatorTransition>& r) {
        r.Field("from", &AnimatorTransition::from);
        r.Field("to", &AnimatorTransition::to);
        r.Field("conditions", &AnimatorTransition::conditions);
        r.Field("hasExitTime", &AnimatorTransition::hasExitTime);
        r.Field("exitTime", &AnimatorTransition::exitTime);
        r.Field("duration", &AnimatorTransition::duration);
        r.Field("canTransitionToSelf", &AnimatorTransition::canTransitionToSelf);
    }
};

// A method called by name on the animator's object when the clip passes `time` (normalised, 0..1).
// `parameter` is passed to a method that takes one (converted from text).
struct AnimationEventData {
    float time = 0;
    std::string function;
    std::string parameter;
    static void Describe(RecordBuilder<AnimationEventData>& r) {
        r.Field("time", &AnimationEventData::time);
        r.Field("function", &AnimationEventData::function);
        r.Field("parameter", &AnimationEventData::parameter);
    }
};

struct AnimatorStateData {
    std::string name;
    float length = 1;  // seconds of the clip at speed 1
    bool loop = true;
    float speed = 1;
    std::vector<AnimationEventData> events;
    static void Describe(RecordBuilder<AnimatorStateData>& r) {
        r.Field("name", &AnimatorStateData::name);
        r.Field("length", &AnimatorStateData::length);
        r.Field("loop", &AnimatorStateData::loop);
        r.Field("speed", &AnimatorStateData::speed);
        r.Field("events", &AnimatorStateData::events);
    }
};

class AnimatorController : public Component {
public:
    PL_COMPONENT(AnimatorController)
    static constexpr std::string_view kAnyState = "Any State";

    std::string defaultState;  // empty: the first state
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorStateData> states;
    std::vector<AnimatorTransition> transitions;

    const AnimatorStateData* FindState(std::string_view name) const;
    const AnimatorParameter* FindParameter(std::string_view name) const;
    const AnimatorStateData* entryState() const;

    static void Register(TypeBuilder<AnimatorController>& t) {
        t.Field("defaultState", &AnimatorController::defaultState);
        t.Field("parameters", &AnimatorController::parameters);
        t.Field("states", &AnimatorController::states);
        t.Field("transitions", &AnimatorController::transitions);
    }
};

}  // namespace pl
