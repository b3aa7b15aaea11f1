/*
 * Keeps calendar time as a microsecond count and walks it from one event instant to the next, so
 * listeners run while the clock stands at the moment they are told of. Frame time comes in through
 * Update and Advance, is scaled to in-game seconds and reaches AdvanceInGame, which moves ticks_,
 * mirrors it into both date fields and dispatches. SetDate is the only other writer of ticks_; it
 * raises setCount_, by which a running step notices that a listener moved the clock.
 */
#include "platform/sky/sky_clock.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/input_quote.h"
#include "platform/core/world.h"

namespace pl {

namespace {

constexpr std::int64_t kSecond = 1'000'000;  // the clock counts microseconds
constexpr std::int64_t kMinute = 60 * kSecond;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;
constexpr float kMinSecondsPerDay = 1.0f;
// The last microsecond of the last supported year. AdvanceInGame stops here, so running the clock
// cannot carry it past the calendar.
const std::int64_t kLastTick = (calendar::DayNumber(calendar::kMaxYear, 12, 31) + 1) * kDay - 1;

std::int64_t TicksOf(const CalendarDate& d) {
    return calendar::DayNumber(d.year, d.month, d.day) * kDay + d.hour * kHour + d.minute * kMinute +
           d.second * kSecond;
}

// Hours folded into 0..24.
float WrapHours(float h) {
    // NaN and infinity read as midnight. fmod keeps the sign, so a negative hour gets a day added:
    // -2 becomes 22, while 25 becomes 1.
    if (!std::isfinite(h)) return 0;
    h = std::fmod(h, 24.0f);
    return h < 0 ? h + 24.0f : h;
}

// The nearest real date: a scene may hold anything.
CalendarDate Clamped(CalendarDate d) {
    d.year = std::clamp(d.year, calendar::kMinYear, calendar::kMaxYear);
    d.month = std::clamp(d.month, 1, 12);
    // Year and month are clamped first because the day's limit depends on them: 31 February 2023
    // becomes the 28th.
    d.day = std::clamp(d.day, 1, calendar::DaysInMonth(d.year, d.month));
    d.hour = std::clamp(d.hour, 0, 23);
    d.minute = std::clamp(d.minute, 0, 59);
    d.second = std::clamp(d.second, 0, 59);
    return d;
}

}  // namespace

void SkyClock::Register(TypeBuilder<SkyClock>& t) {
    t.Field("date", &SkyClock::date);
    t.Field("dayLengthMinutes", &SkyClock::dayLengthMinutes);
    t.Field("sunriseHour", &SkyClock::sunriseHour);
    t.Field("sunsetHour", &SkyClock::sunsetHour);
    t.Field("twilightHours", &SkyClock::twilightHours);
    t.Field("bindings", &SkyClock::bindings);
}

void SkyClock::Awake() {
    // Also loads ticks_ and date_ from the scene's value; a refused date leaves both untouched,
    // hence the second call with the clamped one.
    if (!SetDate(date)) {
        world().log().Warning("SkyClock on " + QuoteInput(gameObject().path()) + ": date " +
                              calendar::FormatText(date) + " does not exist, using the nearest day");
        SetDate(Clamped(date));
    }
}

void SkyClock::Start() {
    // A second Start would subscribe the bindings again and run their methods twice per event.
    if (bound_) return;
    bound_ = true;
    for (size_t i = 0; i < bindings.size(); ++i) {
        const SkyEventBinding& b = bindings[i];
        const std::string where = "SkyClock on " + QuoteInput(gameObject().path()) + ", binding " +
                                  std::to_string(i) + " (" + std::string(EnumText(b.event)) + " -> " +
                                  b.method + ")";
        if (!b.target) throw EngineError(where + ": no target object");
        bool any = false;
        for (const auto& c : b.target->components()) {
            if (!c->HasMethod(b.method)) continue;
            Subscribe(b.event, *c, b.method);
            any = true;
        }
        if (!any)
            throw EngineError(where + ": no component of " + QuoteInput(b.target->path()) +
                              " has that method");
    }
}

void SkyClock::ListNamedCalls(std::vector<NamedCall>& out) const {
    for (size_t i = 0; i < bindings.size(); ++i) {
        const SkyEventBinding& b = bindings[i];
        NamedCall call;
        call.what = "binding " + std::to_string(i) + " (" + std::string(EnumText(b.event)) + ")";
        call.field = "bindings/" + std::to_string(i) + "/method";
        call.target = b.target.get();
        call.method = b.method;
        call.reach = NamedCall::Reach::Every;
        call.routineAnswers = false;  // Subscribe takes plain methods without an argument
        out.push_back(std::move(call));
    }
}

void SkyClock::Update() {
    // SyncDate leaves both fields equal, so a difference means the public one was written from
    // outside. An accepted write jumps without events, and this frame's time then runs on from
    // there.
    if (!(date == date_) && !SetDate(date)) {
        world().log().Warning("SkyClock on " + QuoteInput(gameObject().path()) + ": date " +
                              calendar::FormatText(date) + " does not exist, keeping " + DateText());
        date = date_;
    }
    Advance(world().time().deltaTime());
}

SkyClock::SubscriptionId SkyClock::Subscribe(SkyEvent event, Listener fn) {
    auto s = std::make_shared<Subscription>();
    s->id = nextId_++;
    s->fn = std::move(fn);
    subs_[static_cast<size_t>(event)].push_back(s);
    return s->id;
}

SkyClock::SubscriptionId SkyClock::Subscribe(SkyEvent event, Component& target, const std::string& method) {
    // Checked when the wiring is made, so a wrong method name fails here and not at the first
    // event.
    const MethodInfo* m = target.type() ? target.type()->FindMethod(method) : nullptr;
    if (!m || !m->call || m->arg != MethodInfo::ArgKind::None)
        throw EngineError("SkyClock: " + std::string(target.typeName()) + " on " +
                          QuoteInput(target.gameObject().path()) + " has no method " + QuoteInput(method) +
                          " without an argument");
    auto s = std::make_shared<Subscription>();
    s->id = nextId_++;
    s->target = Ref<Component>(&target);
    s->method = method;
    s->byName = true;
    subs_[static_cast<size_t>(event)].push_back(s);
    return s->id;
}

// Only marks the entry, because a running Dispatch may still hold it in its snapshot and must see
// the flag. Ids are unique across events, so no event is needed to find one.
void SkyClock::Unsubscribe(SubscriptionId id) {
    for (auto& list : subs_)
        for (auto& s : list)
            if (s->id == id) s->removed = true;
    needsCompact_ = true;
    if (dispatching_ == 0) Compact();
}

size_t SkyClock::listenerCount(SkyEvent event) const {
    const auto& list = subs_[static_cast<size_t>(event)];
    // Entries still waiting for Compact are left out, so the count is right even while an event
    // runs.
    return static_cast<size_t>(std::count_if(
        list.begin(), list.end(), [](const auto& s) { return !s->removed && (!s->byName || s->target); }));
}

void SkyClock::Compact() {
    for (auto& list : subs_)
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [](const auto& s) { return s->removed || (s->byName && !s->target); }),
                   list.end());
    needsCompact_ = false;
}

void SkyClock::Dispatch(SkyEvent event) {
    // A snapshot: listeners added while this event runs hear the next one.
    const auto snapshot = subs_[static_cast<size_t>(event)];
    if (snapshot.empty()) return;
    // Holds its own copy of the date: if one listener sets the clock, the remaining ones still
    // hear this event with the instant that was crossed.
    const SkyClockEvent info{event, date_};
    // The destructor lowers the count even when a listener throws; a count left above zero would
    // make AdvanceInGame ignore every later step.
    struct Depth {
        SkyClock& c;
        explicit Depth(SkyClock& clock) : c(clock) { ++c.dispatching_; }
        ~Depth() {
            if (--c.dispatching_ == 0 && c.needsCompact_) c.Compact();
        }
    } depth(*this);
    for (const auto& s : snapshot) {
        // Tested at each turn, since a listener earlier in this loop may have unsubscribed this
        // one.
        if (s->removed) continue;
        if (!s->byName) {
            s->fn(info);
        } else if (Component* c = s->target.get()) {
            c->CallMethod(s->method);
        } else {
            needsCompact_ = true;  // its component is gone
        }
    }
}

float SkyClock::secondsPerDay() const {
    const float s = dayLengthMinutes * 60.0f;
    // Zero, negative and non-finite lengths become one second, so Advance has a positive divisor.
    return std::isfinite(s) && s > kMinSecondsPerDay ? s : kMinSecondsPerDay;
}

void SkyClock::Advance(float gameSeconds) {
    if (!(gameSeconds > 0) || !std::isfinite(gameSeconds)) return;
    // With the default 60-minute day, one game second becomes 86400 / 3600 = 24 in-game seconds.
    AdvanceInGame(static_cast<double>(gameSeconds) * 86400.0 / secondsPerDay());
}

void SkyClock::AdvanceInGame(double inGameSeconds) {
    // A listener that runs the clock from inside an event would re-enter the step being run.
    if (dispatching_ > 0 || !(inGameSeconds > 0) || !std::isfinite(inGameSeconds)) return;
    // The fraction of a microsecond left by earlier steps is carried along, so short frames lose
    // no time to rounding down.
    remainder_ += inGameSeconds * static_cast<double>(kSecond);
    std::int64_t step;
    const std::int64_t room = kLastTick - ticks_;
    // Compared as doubles before the cast, so a huge step cannot overflow the integer; at the
    // calendar's end the excess is discarded.
    if (remainder_ >= static_cast<double>(room)) {
        step = room;
        remainder_ = 0;
    } else {
        step = static_cast<std::int64_t>(std::floor(remainder_));
        remainder_ -= static_cast<double>(step);
    }
    const std::int64_t target = ticks_ + step;
    const std::uint64_t sets = setCount_;
    // From 08:00:30, a step of 90 seconds stops at 08:01:00 and 08:02:00: an event exactly on the
    // target fires now, and not again in the next step.
    while (ticks_ < target) {
        const std::int64_t next = NextEventTick(ticks_);
        if (next > target) break;
        ticks_ = next;
        // Must come before firing, as FireEventsAt and Dispatch read date_.
        SyncDate();
        FireEventsAt(ticks_);
        if (setCount_ != sets) return;  // a listener set the date: the rest of this step is dropped
    }
    ticks_ = target;
    SyncDate();
}

std::int64_t SkyClock::TickOfHour(float hour) const {
    // Rounding, or a tiny negative hour, can give a full day, which the remainder folds to
    // midnight.
    return static_cast<std::int64_t>(std::llround(static_cast<double>(WrapHours(hour)) * kHour)) % kDay;
}

std::int64_t SkyClock::NextEventTick(std::int64_t from) const {
    const std::int64_t sod = from % kDay;
    const std::int64_t dayStart = from - sod;
    // Hours and months begin on a whole minute, so the next minute covers them; sunrise and sunset
    // may fall inside one and are compared separately.
    std::int64_t next = dayStart + (sod / kMinute + 1) * kMinute;
    for (float h : {sunriseHour, sunsetHour}) {
        const std::int64_t t = TickOfHour(h);
        // A sun time equal to the current instant counts as tomorrow's, so the result is later
        // than `from` and the loop moves on.
        next = std::min(next, dayStart + t + (t > sod ? 0 : kDay));
    }
    return next;
}

void SkyClock::FireEventsAt(std::int64_t tick) {
    const std::uint64_t sets = setCount_;
    const std::int64_t sod = tick % kDay;
    const std::int64_t rise = TickOfHour(sunriseHour), set = TickOfHour(sunsetHour);
    const bool startOfMonth = sod == 0 && date_.day == 1;
    // Once a listener sets the date, the later events of this instant are skipped. Otherwise
    // midnight on 1 July fires minute, hour and then month.
    auto fire = [&](bool when, SkyEvent e) {
        if (when && setCount_ == sets) Dispatch(e);
    };
    fire(sod % kMinute == 0, SkyEvent::Minute);
    fire(sod % kHour == 0, SkyEvent::Hour);
    fire(rise != set && sod == rise, SkyEvent::Sunrise);
    fire(rise != set && sod == set, SkyEvent::Sunset);
    fire(startOfMonth, SkyEvent::Month);
}

void SkyClock::SyncDate() {
    const std::int64_t sod = ticks_ % kDay;
    CalendarDate d = calendar::FromDayNumber(ticks_ / kDay);
    d.hour = static_cast<int>(sod / kHour);
    d.minute = static_cast<int>(sod % kHour / kMinute);
    d.second = static_cast<int>(sod % kMinute / kSecond);
    // The part below a second lives on only in ticks_.
    date_ = d;
    date = d;
}

bool SkyClock::SetDate(const CalendarDate& d) {
    if (!calendar::IsValid(d)) return false;
    ticks_ = TicksOf(d);
    remainder_ = 0;
    // Raised even when the new date equals the old one, so any successful set from a listener ends
    // the running step.
    ++setCount_;
    SyncDate();
    return true;
}

bool SkyClock::SetDateText(std::string_view text) {
    auto d = calendar::ParseText(text);
    return d && SetDate(*d);
}

bool SkyClock::SetTime(int hour, int minute, int second) {
    CalendarDate d = date_;
    d.hour = hour;
    d.minute = minute;
    d.second = second;
    return SetDate(d);
}

std::string SkyClock::DateText() const {
    return calendar::FormatText(date_);
}

float SkyClock::hourOfDay() const {
    return static_cast<float>(static_cast<double>(ticks_ % kDay) / kHour);
}

float SkyClock::dayFraction() const {
    return static_cast<float>(static_cast<double>(ticks_ % kDay) / kDay);
}

bool SkyClock::IsNight() const {
    const std::int64_t sod = ticks_ % kDay;
    const std::int64_t rise = TickOfHour(sunriseHour), set = TickOfHour(sunsetHour);
    if (rise == set) return false;
    // With sunrise at 20 and sunset at 4 the day spans midnight: 23 and 2 are day, 12 is night.
    const bool day = rise < set ? (sod >= rise && sod < set) : (sod >= rise || sod < set);
    return !day;
}

float SkyClock::dayWeight() const {
    const float rise = WrapHours(sunriseHour), set = WrapHours(sunsetHour);
    // Equal sun hours mean endless day, in agreement with IsNight.
    if (TickOfHour(rise) == TickOfHour(set)) return 1;
    const float dayLen = WrapHours(set - rise);
    // Limited to the shorter of day and night, so the two fades cannot overlap.
    const float tw =
        std::isfinite(twilightHours) ? std::clamp(twilightHours, 0.0f, std::min(dayLen, 24 - dayLen)) : 0.0f;
    if (tw <= 0) return IsNight() ? 0.0f : 1.0f;
    // Hours since the sunrise fade began. With sun hours 6 and 18 and a twilight of 1, 05:45 gives
    // x = 0.25 and weight 0.25; 18:00 gives x = 12.5 and weight 1 - 0.5 = 0.5.
    const float x = WrapHours(hourOfDay() - rise + tw / 2);
    if (x < tw) return x / tw;
    if (x < dayLen) return 1;
    if (x < dayLen + tw) return 1 - (x - dayLen) / tw;
    return 0;
}

}  // namespace pl
