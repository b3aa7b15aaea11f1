#pragma once
// The day-night sky's calendar clock: a real calendar date and time that runs on scaled game time,
// a whole in-game day taking `dayLengthMinutes` of game time. Each minute, hour, month, sunrise and
// sunset crossed fires its event once, in calendar order, also when one long step crosses many: a
// step over five hours gives five hour events, each seen at its own instant. Setting the date is a
// jump and fires nothing.
//
// A component on the sky object rather than a world service: the start date, day length and sun
// hours are designer values of the scene, the game holds the clock by reference, and a new scene
// brings its own clock.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/named_call.h"
#include "platform/sky/calendar_date.h"
#include "platform/sky/sky_event.h"

namespace pl {

class SkyClock : public Component, public NamedCallSource {
public:
    PL_COMPONENT(SkyClock)

    // Designer values. `date` is also the live date: it follows the clock, and writing it (a script
    // setting the field) sets the clock at the next update.
    CalendarDate date{2024, 6, 1, 8, 0, 0};
    float dayLengthMinutes = 60;  // game minutes per in-game day (the sleep's fast day is 0.2)
    float sunriseHour = 6;        // day runs from sunrise (included) to sunset (excluded)
    float sunsetHour = 18;
    float twilightHours = 1;  // the day weight fades across this, centred on sunrise and sunset
    std::vector<SkyEventBinding> bindings;

    using Listener = std::function<void(const SkyClockEvent&)>;
    using SubscriptionId = std::uint64_t;

    // Subscriptions. A listener may subscribe, unsubscribe or set the date while an event runs; one
    // added then hears the next event, and a date set then ends the running step.
    SubscriptionId Subscribe(SkyEvent event, Listener fn);
    // Calls `method` by name on `target`; throws EngineError when its type has no such method. The
    // subscription ends by itself when the component is destroyed.
    SubscriptionId Subscribe(SkyEvent event, Component& target, const std::string& method);
    void Unsubscribe(SubscriptionId id);
    size_t listenerCount(SkyEvent event) const;

    // Reading the clock.
    const CalendarDate& now() const { return date_; }
    float hourOfDay() const;    // 0..24 with the fraction (6.5 = half past six)
    float dayFraction() const;  // 0..1 from midnight
    bool IsNight() const;
    // 1 by day, 0 by night, linear across the twilight around sunrise and sunset.
    float dayWeight() const;
    float secondsPerDay() const;   // game seconds per in-game day
    std::string DateText() const;  // "MM/dd/yyyy HH:mm:ss"

    // Setting the clock: false (and nothing changes) for a date that does not exist or lies outside
    // years 1..9999, or text not of the form "MM/dd/yyyy HH:mm:ss".
    bool SetDate(const CalendarDate& d);
    bool SetDateText(std::string_view text);
    bool SetTime(int hour, int minute, int second);

    // Runs the clock by `gameSeconds` of scaled time (the component's update does this each frame).
    void Advance(float gameSeconds);
    // Runs the clock by in-game seconds.
    void AdvanceInGame(double inGameSeconds);

    void Awake() override;
    void Start() override;
    void Update() override;
    void ListNamedCalls(std::vector<NamedCall>& out) const override;

    static void Register(TypeBuilder<SkyClock>& t);

private:
    struct Subscription {
        SubscriptionId id = 0;
        Listener fn;            // a callback, or
        Ref<Component> target;  // a method by name
        std::string method;
        bool byName = false;
        bool removed = false;
    };

    std::int64_t TickOfHour(float hour) const;
    std::int64_t NextEventTick(std::int64_t from) const;
    void FireEventsAt(std::int64_t tick);
    void Dispatch(SkyEvent event);
    void SyncDate();
    void Compact();

    std::int64_t ticks_ = 0;  // microseconds since 0001-01-01 00:00:00
    double remainder_ = 0;    // part of a microsecond not yet run
    std::uint64_t setCount_ = 0;
    CalendarDate date_;
    std::array<std::vector<std::shared_ptr<Subscription>>, kSkyEventCount> subs_;
    SubscriptionId nextId_ = 1;
    int dispatching_ = 0;
    bool needsCompact_ = false;
    bool bound_ = false;
};

}  // namespace pl
