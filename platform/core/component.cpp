/*
 * Passes a component's requests on to its owner object and to its world's timers and routines.
 * Delayed calls and routines started by name first resolve that name through the registered type,
 * so a misspelt one throws at the call and not when it falls due. The owner must be set
 * beforehand, as owner_ is dereferenced without a test.
 */
#include "platform/core/component.h"

#include "platform/core/input_quote.h"
#include "platform/core/world.h"

namespace pl {

Transform& Component::transform() const {
    return owner_->transform();
}
World& Component::world() const {
    return owner_->world();
}
const std::string& Component::name() const {
    return owner_->name();
}
bool Component::CompareTag(std::string_view tag) const {
    return owner_->CompareTag(tag);
}
bool Component::isActiveAndEnabled() const {
    return enabled_ && owner_->activeInHierarchy();
}
std::string_view Component::typeName() const {
    return type_ ? std::string_view(type_->name) : "?";
}

void Component::SetEnabled(bool on) {
    if (enabled_ == on) return;
    // Set before the world is told, so that isActiveAndEnabled already gives the new state during
    // the notification.
    enabled_ = on;
    world().NotifyEnabledChanged(*this);
}

namespace {
// `routine` selects which of the method's two entries must be present, so a name registered only
// as a routine is refused for Invoke, and a plain method for StartRoutine. A component without
// type info is refused as well.
const MethodInfo& RequireMethod(const Component& c, const std::string& name, const char* what, bool routine) {
    const MethodInfo* m = c.type() ? c.type()->FindMethod(name) : nullptr;
    if (!m || (routine ? !m->routine : !m->call)) {
        throw EngineError(std::string(what) + ": " + std::string(c.typeName()) + " on " +
                          QuoteInput(c.gameObject().path()) + " has no " + (routine ? "routine" : "method") +
                          " named " + QuoteInput(name));
    }
    return *m;
}
}  // namespace

void Component::Invoke(const std::string& method, float delay) {
    const MethodInfo& m = RequireMethod(*this, method, "Invoke", false);
    World& w = world();
    // The due time is absolute: at time 12.5 a delay of 2 gives 14.5, and a negative delay counts
    // as 0, giving 12.5.
    w.timers().Schedule(*this, m, w.time().timeAsDouble() + std::max(0.0f, delay), 0, false);
}

void Component::InvokeRepeating(const std::string& method, float delay, float rate) {
    const MethodInfo& m = RequireMethod(*this, method, "InvokeRepeating", false);
    World& w = world();
    w.timers().Schedule(*this, m, w.time().timeAsDouble() + std::max(0.0f, delay), rate, true);
}

// A name the type lacks could never have been scheduled: a misspelt cancel or test would otherwise
// fail silently, so both are refused like Invoke.
void Component::CancelInvoke(const std::string& method) {
    RequireMethod(*this, method, "CancelInvoke", false);
    world().timers().Cancel(*this, method);
}
void Component::CancelInvoke() {
    world().timers().CancelAll(*this);
}
bool Component::IsInvoking(const std::string& method) const {
    RequireMethod(*this, method, "IsInvoking", false);
    return world().timers().IsPending(*this, method);
}
bool Component::IsInvoking() const {
    return world().timers().IsPending(*this);
}

RoutineHandle Component::StartRoutine(const std::string& method, const MethodArg& arg) {
    const MethodInfo& m = RequireMethod(*this, method, "StartRoutine", true);
    // Only the object's active state matters here; a disabled component can still start routines.
    // An unknown name has already thrown by now, while an inactive object just logs and yields an
    // empty handle.
    if (!owner_->activeInHierarchy()) {
        world().log().Error("routine " + QuoteInput(method) +
                            " could not start: " + QuoteInput(owner_->path()) + " is inactive");
        return {};
    }
    return world().routines().Start(*this, m.routine(*this, arg), method, true);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!owner_->activeInHierarchy()) {
        world().log().Error("a routine could not start: " + QuoteInput(owner_->path()) + " is inactive");
        return {};
    }
    return world().routines().Start(*this, std::move(routine), {}, false);
}

void Component::StopRoutine(const std::string& method) {
    // Unlike CancelInvoke, the name is not checked against the type first.
    world().routines().StopByName(*this, method);
}
void Component::StopRoutine(RoutineHandle handle) {
    world().routines().Stop(handle);
}
void Component::StopAllRoutines() {
    world().routines().StopAll(*this);
}

void Component::CallMethod(const std::string& method, const MethodArg& arg) {
    const MethodInfo* m = type_ ? type_->FindMethod(method) : nullptr;
    // A method with only a routine entry is started as a routine and its handle dropped, so on an
    // inactive object it logs an error instead of running. One that has both entries is called
    // directly.
    if (m && m->routine && !m->call) {
        StartRoutine(method, arg);
        return;
    }
    RequireMethod(*this, method, "call", false).call(*this, arg);
}

bool Component::HasMethod(std::string_view method) const {
    // True for routine-only names too, which CallMethod also accepts.
    return type_ && type_->FindMethod(method);
}

}  // namespace pl
