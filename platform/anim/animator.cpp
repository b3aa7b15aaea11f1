/*
 * Plays states on a normalised clock and keeps the parameters that steer them. Step runs a frame
 * in a fixed order: advance the current state and any blend target, finish a blend whose time is
 * up, raise the clip events gathered on the way, then look for one transition. Parameter reads and
 * writes, Play, CrossFade and Step first go through EnsureInit, which builds the parameters and
 * entry state on first use or after the controller is swapped. Playing states are copies, so the
 * shared controller is never written to.
 */
#include "platform/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/anim/animator_system.h"
#include "platform/core/input_quote.h"
#include "platform/core/math.h"
#include "platform/core/world.h"

namespace pl {

namespace {

constexpr int kMaxLoopsPerStep = 64;  // a huge step never spins on a tiny clip

// Whether the normalised time went past `mark` (or past mark + k for every whole k when `repeat`)
// during the last step from `prev` to `now`. `fresh` includes the starting instant itself.
bool Passed(float prev, float now, float mark, bool repeat, bool fresh) {
    // The start of a step is left out and its end counted, so a mark landing exactly on one step's
    // end is not passed again by the next.
    if (now <= prev && !fresh) return false;
    const float lo = fresh ? prev - 1e-6f : prev;
    if (!repeat) return lo < mark && mark <= now;
    // k is the first loop whose mark lies beyond lo. From 1.7 to 1.8 with mark 0.75, floor(0.95) +
    // 1 gives 1, and 1.75 is within the step.
    float k = std::max(0.0f, std::floor(lo - mark) + 1.0f);
    return k + mark <= now;
}

}  // namespace

// --- set-up ---

void Animator::EnsureInit() {
    // Pointers are compared, so assigning another controller, or clearing it, drops the old
    // parameters and state at the next use.
    if (initialised_ && initController_ == controller.get()) return;
    Rebind();
}

// Also forgets parameters that setters created, and abandons any blend. Without a controller, or
// with one that has no states, the current name stays empty, which Step takes as nothing playing.
void Animator::Rebind() {
    initialised_ = true;
    initController_ = controller.get();
    params_.clear();
    cur_ = Playing{};
    next_ = Playing{};
    fading_ = false;
    const AnimatorController* ctl = controller.get();
    if (!ctl) return;
    for (const auto& p : ctl->parameters) {
        Param v;
        v.type = p.type;
        v.f = p.defaultFloat;
        v.i = p.defaultInt;
        // A trigger starts unset even if its declaration has defaultBool on.
        v.b = p.type == AnimatorParameterType::Bool && p.defaultBool;
        v.name = p.name;
        v.id = AnimatorParameterId::Of(p.name);
        // A name declared twice keeps its last declaration.
        if (Param* held = Slot(v.name, v.id))
            *held = std::move(v);
        else
            params_.push_back(std::move(v));
    }
    if (const auto* entry = ctl->entryState()) cur_.data = *entry;
}

// A first enable goes through EnsureInit, so parameters already set for this controller survive;
// only a re-enable without keepStateOnDisable starts over.
void Animator::OnEnable() {
    if (!registered_) {
        world().Service<AnimatorSystem>().Add(*this);
        registered_ = true;
    }
    if (wasDisabled_ && !keepStateOnDisable)
        Rebind();
    else
        EnsureInit();
    wasDisabled_ = false;
}

void Animator::OnDisable() {
    wasDisabled_ = true;
}

// --- parameters ---

AnimatorParameterId::AnimatorParameterId(std::string parameterName)
    : name(std::move(parameterName)), id(Of(name)) {}

std::uint32_t AnimatorParameterId::Of(const std::string& name) {
    // FNV-1a: the id only narrows the walk; the name still decides.
    std::uint32_t h = 2166136261u;
    for (const char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

// Does not call EnsureInit, so Rebind can use it while filling the list. The pointer lasts only
// until a parameter is added or the list is rebuilt.
const Animator::Param* Animator::Slot(const std::string& name, std::uint32_t id) const {
    for (const Param& p : params_)
        if (p.id == id && p.name == name) return &p;
    return nullptr;
}

Animator::Param* Animator::Slot(const std::string& name, std::uint32_t id) {
    return const_cast<Param*>(std::as_const(*this).Slot(name, id));
}

const Animator::Param* Animator::Find(const std::string& name, std::uint32_t id) const {
    return Ready().Slot(name, id);
}

// Null tells the caller to drop the write, and the held value stays. Bool and Trigger count as
// different types here, so SetBool on a trigger is refused.
Animator::Param* Animator::Writable(const std::string& name, std::uint32_t id, AnimatorParameterType type) {
    EnsureInit();
    Param* p = Slot(name, id);
    if (!p) {
        p = &params_.emplace_back();
        p->name = name;
        p->id = id;
        p->type = type;
    } else if (p->type != type) {
        world().log().Warning("Animator on " + QuoteInput(gameObject().path()) + ": parameter " +
                              QuoteInput(name) + " is a " + std::string(EnumText(p->type)) + ", not a " +
                              std::string(EnumText(type)));
        return nullptr;
    }
    return p;
}

// One writer for every plain setter: the value of the parameter's own type is the one kept.
void Animator::Set(const std::string& name, std::uint32_t id, AnimatorParameterType type, float f, int i,
                   bool b) {
    Param* p = Writable(name, id, type);
    if (!p) return;
    switch (type) {
        case AnimatorParameterType::Float:
            p->f = f;
            // A plain write ends any damped motion; otherwise the next damped call would start
            // with the old one's velocity.
            p->velocity = 0;
            break;
        case AnimatorParameterType::Int:
            p->i = i;
            break;
        case AnimatorParameterType::Bool:
        case AnimatorParameterType::Trigger:
            p->b = b;
            break;
    }
}

void Animator::SetDamped(const std::string& name, std::uint32_t id, float value, float dampTime,
                         float deltaTime) {
    // Runs before the time checks, so an undeclared name is created even when deltaTime is 0.
    Param* p = Writable(name, id, AnimatorParameterType::Float);
    if (!p) return;
    if (dampTime <= 0) {
        p->f = value;
        p->velocity = 0;
        return;
    }
    if (deltaTime <= 0) return;
    p->f = Mathf::SmoothDamp(p->f, value, p->velocity, dampTime, deltaTime);
}

void Animator::SetBool(const std::string& name, bool value) {
    Set(name, AnimatorParameterId::Of(name), AnimatorParameterType::Bool, 0, 0, value);
}
void Animator::SetBool(const AnimatorParameterId& p, bool value) {
    Set(p.name, p.id, AnimatorParameterType::Bool, 0, 0, value);
}
// A missing name and a parameter of another type, a trigger included, both read as false without a
// warning.
bool Animator::GetBool(const std::string& name) const {
    const Param* p = Find(name, AnimatorParameterId::Of(name));
    return p && p->type == AnimatorParameterType::Bool && p->b;
}
bool Animator::GetBool(const AnimatorParameterId& id) const {
    const Param* p = Find(id.name, id.id);
    return p && p->type == AnimatorParameterType::Bool && p->b;
}
void Animator::SetInteger(const std::string& name, int value) {
    Set(name, AnimatorParameterId::Of(name), AnimatorParameterType::Int, 0, value, false);
}
void Animator::SetInteger(const AnimatorParameterId& p, int value) {
    Set(p.name, p.id, AnimatorParameterType::Int, 0, value, false);
}
int Animator::GetInteger(const std::string& name) const {
    const Param* p = Find(name, AnimatorParameterId::Of(name));
    return p && p->type == AnimatorParameterType::Int ? p->i : 0;
}
void Animator::SetFloat(const std::string& name, float value) {
    Set(name, AnimatorParameterId::Of(name), AnimatorParameterType::Float, value, 0, false);
}
void Animator::SetFloat(const AnimatorParameterId& p, float value) {
    Set(p.name, p.id, AnimatorParameterType::Float, value, 0, false);
}
void Animator::SetFloat(const std::string& name, float value, float dampTime, float deltaTime) {
    SetDamped(name, AnimatorParameterId::Of(name), value, dampTime, deltaTime);
}
void Animator::SetFloat(const AnimatorParameterId& p, float value, float dampTime, float deltaTime) {
    SetDamped(p.name, p.id, value, dampTime, deltaTime);
}
float Animator::GetFloat(const std::string& name) const {
    const Param* p = Find(name, AnimatorParameterId::Of(name));
    return p && p->type == AnimatorParameterType::Float ? p->f : 0.0f;
}
float Animator::GetFloat(const AnimatorParameterId& id) const {
    const Param* p = Find(id.name, id.id);
    return p && p->type == AnimatorParameterType::Float ? p->f : 0.0f;
}
void Animator::SetTrigger(const std::string& name) {
    Set(name, AnimatorParameterId::Of(name), AnimatorParameterType::Trigger, 0, 0, true);
}
void Animator::SetTrigger(const AnimatorParameterId& p) {
    Set(p.name, p.id, AnimatorParameterType::Trigger, 0, 0, true);
}
// Uses Slot rather than Writable, so an unknown name is not created and one of another type is
// left alone without a warning.
void Animator::ResetTrigger(const std::string& name) {
    EnsureInit();
    Param* p = Slot(name, AnimatorParameterId::Of(name));
    if (p && p->type == AnimatorParameterType::Trigger) p->b = false;
}
bool Animator::IsTriggerSet(const std::string& name) const {
    const Param* p = Find(name, AnimatorParameterId::Of(name));
    return p && p->type == AnimatorParameterType::Trigger && p->b;
}
bool Animator::HasParameter(const std::string& name) const {
    return Find(name, AnimatorParameterId::Of(name)) != nullptr;
}

// --- states ---

bool Animator::Lookup(const std::string& state, AnimatorStateData& out) const {
    if (const AnimatorController* ctl = controller.get()) {
        const AnimatorStateData* s = ctl->FindState(state);
        if (!s) {
            const_cast<Animator*>(this)->world().log().Warning(
                "Animator on " + QuoteInput(gameObject().path()) + ": no state " + QuoteInput(state));
            return false;
        }
        out = *s;
        return true;
    }
    out = AnimatorStateData{};
    out.name = state;
    return true;
}

bool Animator::HasState(const std::string& state) const {
    const AnimatorController* ctl = controller.get();
    return !ctl || ctl->FindState(state);
}

// The state is looked up before anything changes, so an unknown name leaves the current state and
// any blend running.
void Animator::Enter(const std::string& state, float normalizedTime) {
    AnimatorStateData data;
    if (!Lookup(state, data)) return;
    cur_ = Playing{};
    cur_.data = std::move(data);
    // Equal times mean no exit time counts as passed before the first step. A negative start
    // becomes 0; 2.5 is kept and means halfway through the third loop.
    cur_.time = cur_.prevTime = std::max(0.0f, normalizedTime);
    fading_ = false;
    next_ = Playing{};
}

void Animator::Play(const std::string& state) {
    EnsureInit();
    // During a blend even the current state's name is a new start: the blend is dropped and the
    // state restarts at 0.
    if (!fading_ && cur_.data.name == state) return;
    Enter(state, 0);
}

void Animator::Play(const std::string& state, float normalizedTime) {
    EnsureInit();
    Enter(state, normalizedTime);
}

void Animator::CrossFade(const std::string& state, float duration) {
    EnsureInit();
    // In a blend only the target is compared. While A blends to B, a call for B is ignored, but a
    // call for A drops B and blends to a new start of A.
    if (fading_ ? next_.data.name == state : cur_.data.name == state) return;
    if (duration <= 0 || cur_.data.name.empty()) {
        Enter(state, 0);
        return;
    }
    AnimatorStateData data;
    if (!Lookup(state, data)) return;
    next_ = Playing{};
    next_.data = std::move(data);
    fading_ = true;
    fadeElapsed_ = 0;
    fadeDuration_ = duration;
}

// --- the frame ---

void Animator::Advance(Playing& p, float dt, std::vector<Fired>& fired) const {
    const float length = std::max(p.data.length, 1e-4f);
    const bool fresh = p.fresh;
    p.fresh = false;
    p.prevTime = p.time;
    // At speed 1, a dt of 0.1 moves a 0.5 second clip by 0.2. The time is not wrapped at 1, so its
    // whole part counts the loops.
    const float step = dt * p.data.speed / length;
    p.time += step;
    if (step <= 0 || p.data.events.empty()) return;
    // Moved back a hair on the first step, so that the strict comparison lets an event at 0
    // through.
    const float lo = fresh ? p.prevTime - 1e-6f : p.prevTime;
    // Collected with their time on the clip so that events raise in clip order.
    std::vector<std::pair<float, const AnimationEventData*>> due;
    for (const auto& ev : p.data.events) {
        const float t = Mathf::Clamp01(ev.time);
        if (!p.data.loop) {
            if (lo < t && t <= p.time) due.emplace_back(t, &ev);
            continue;
        }
        // With lo 0.9, t 0.25 and a step ending at 2.3, k starts at 1 and the event fires at 1.25
        // and 2.25. The floor of 0 keeps an event at 1 from firing at the very start of a fresh
        // state.
        float k = std::max(0.0f, std::floor(lo - t) + 1.0f);
        // Loops beyond the cap are dropped, not carried over, since the time has already moved on.
        for (int n = 0; n < kMaxLoopsPerStep && k + t <= p.time; ++n, k += 1.0f) due.emplace_back(k + t, &ev);
    }
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // The text is copied because an event method may change the state, and with it the list ev
    // points into.
    for (const auto& [t, ev] : due) fired.push_back({ev->function, ev->parameter});
}

bool Animator::Holds(const AnimatorCondition& c) const {
    const Param* found = Slot(c.parameter, AnimatorParameterId::Of(c.parameter));
    // A missing parameter fails every mode, even ifNot and notEqual.
    if (!found) return false;
    const Param& p = *found;
    const float v = p.type == AnimatorParameterType::Int ? static_cast<float>(p.i) : p.f;
    switch (c.mode) {
        case AnimatorConditionMode::If:
            return p.b;
        case AnimatorConditionMode::IfNot:
            return !p.b;
        case AnimatorConditionMode::Greater:
            return v > c.threshold;
        case AnimatorConditionMode::Less:
            return v < c.threshold;
        case AnimatorConditionMode::Equals:
            return v == c.threshold;
        case AnimatorConditionMode::NotEqual:
            return v != c.threshold;
    }
    return false;
}

void Animator::EvaluateTransitions() {
    const AnimatorController* ctl = controller.get();
    if (!ctl || cur_.data.name.empty()) return;
    const AnimatorTransition* chosen = nullptr;
    // Transitions from any state are looked at first, as the engine does.
    for (int pass = 0; pass < 2 && !chosen; ++pass) {
        for (const auto& tr : ctl->transitions) {
            const bool any = tr.from == AnimatorController::kAnyState;
            // The first pass keeps only any-state transitions, the second only those from the
            // current state. Within a pass the first match in list order wins.
            if (pass == 0 ? !any : (any || tr.from != cur_.data.name)) continue;
            if (any && tr.to == cur_.data.name && !tr.canTransitionToSelf) continue;
            if (tr.hasExitTime) {
                // An exit time of 1 or more is passed once per entry: if the conditions fail on
                // that step, the chance is gone until the state is entered again. One of 0.75
                // comes round at 1.75 and 2.75.
                if (!Passed(cur_.prevTime, cur_.time, tr.exitTime, tr.exitTime < 1, false)) continue;
            } else if (tr.conditions.empty()) {
                continue;  // would fire every frame
            }
            if (std::all_of(tr.conditions.begin(), tr.conditions.end(),
                            [&](const AnimatorCondition& c) { return Holds(c); })) {
                chosen = &tr;
                break;
            }
        }
    }
    if (!chosen) return;
    const AnimatorTransition tr = *chosen;
    // The transition takes its triggers.
    for (const auto& c : tr.conditions) {
        // Only the chosen transition's triggers are cleared; one tested by a rejected transition
        // stays set.
        Param* p = Slot(c.parameter, AnimatorParameterId::Of(c.parameter));
        if (p && p->type == AnimatorParameterType::Trigger) p->b = false;
    }
    if (tr.duration <= 0) {
        Enter(tr.to, 0);
        return;
    }
    AnimatorStateData data;
    if (!Lookup(tr.to, data)) return;
    next_ = Playing{};
    next_.data = std::move(data);
    fading_ = true;
    fadeElapsed_ = 0;
    fadeDuration_ = tr.duration;
}

void Animator::Step(float dt) {
    EnsureInit();
    if (cur_.data.name.empty()) return;
    // The animator's speed scales blends too: a 0.25 second blend at speed 2 ends after 0.125
    // seconds of dt.
    const float d = dt * speed;
    std::vector<Fired> fired;
    Advance(cur_, d, fired);
    if (fading_) {
        Advance(next_, d, fired);
        fadeElapsed_ += d;
        if (fadeElapsed_ >= fadeDuration_) {
            // The target keeps the time it played during the blend. This comes before the events,
            // so their methods already see it as the current state.
            cur_ = std::move(next_);
            next_ = Playing{};
            fading_ = false;
        }
    }
    Ref<Animator> self(this);
    for (const auto& e : fired) {
        // An event method can destroy or disable this animator, so self is tested before any
        // member is read, and the remaining events are dropped.
        if (!self || !isActiveAndEnabled()) return;
        RaiseFromClip(e);
    }
    // A blend started by an event method holds off transitions for this step.
    if (self && !fading_) EvaluateTransitions();
}

// --- events ---

void Animator::ListNamedCalls(std::vector<NamedCall>& out) const {
    const AnimatorController* c = controller.get();
    if (!c) return;
    for (size_t s = 0; s < c->states.size(); ++s) {
        const AnimatorStateData& state = c->states[s];
        for (size_t e = 0; e < state.events.size(); ++e) {
            const AnimationEventData& ev = state.events[e];
            NamedCall call;
            call.what = "animation event '" + ev.function + "' of state '" + state.name + "'";
            // The third event of the first state gives states/0/events/2/function.
            call.field = "states/" + std::to_string(s) + "/events/" + std::to_string(e) + "/function";
            call.writer = c;
            call.target = &gameObject();
            call.method = ev.function;
            call.reach = NamedCall::Reach::Every;
            MethodArg arg = ev.parameter.empty() ? MethodArg{} : MethodArg{ev.parameter};
            // Holds its own copy of the argument, as the call is used after this loop. Empty text
            // means no argument, the same rule as in RaiseFromClip.
            call.argument = [arg](const MethodInfo&) { return arg; };
            out.push_back(std::move(call));
        }
    }
}

void Animator::FireEvent(const std::string& function, const MethodArg& arg) {
    gameObject().SendMessage(function, arg);
    // Reached only when the call returns, so one that throws is not counted.
    ++eventsRaised_;
}

void Animator::RaiseFromClip(const Fired& e) {
    bool received = false;
    // Receivers are looked for first, so an unanswered event is logged with its object and skipped
    // without being counted.
    for (const auto& c : gameObject().components())
        if (c->HasMethod(e.function)) received = true;
    if (!received) {
        world().log().Error("animation event " + QuoteInput(e.function) + " of state " +
                            QuoteInput(cur_.data.name) + " on " + QuoteInput(gameObject().path()) +
                            " has no receiver");
        return;
    }
    // Only EngineError is held here; other exceptions pass out through Step.
    try {
        FireEvent(e.function, e.parameter.empty() ? MethodArg{} : MethodArg{e.parameter});
    } catch (const EngineError& err) {
        // A bad parameter in the scene's event data must not stop the frame.
        world().log().Error(std::string("animation event: ") + err.what());
    }
}

}  // namespace pl
