#pragma once
// The calendar clock's events and what a listener is told.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/game_object.h"
#include "platform/core/text_enum.h"
#include "platform/sky/calendar_date.h"

namespace pl {

// At one instant the events fire in this order: minute, hour, sunrise, sunset, month.
enum class SkyEvent { Minute, Hour, Sunrise, Sunset, Month };
constexpr size_t kSkyEventCount = 5;

template <>
struct EnumNames<SkyEvent> {
    static constexpr std::array<std::pair<SkyEvent, std::string_view>, kSkyEventCount> values{{
        {SkyEvent::Minute, "minute"},
        {SkyEvent::Hour, "hour"},
        {SkyEvent::Sunrise, "sunrise"},
        {SkyEvent::Sunset, "sunset"},
        {SkyEvent::Month, "month"},
    }};
};
template <>
struct FieldCodec<SkyEvent> : TextEnumCodec<SkyEvent> {};

struct SkyClockEvent {
    SkyEvent event = SkyEvent::Minute;
    CalendarDate date;  // the instant crossed; the clock reads the same while listeners run
};

// A designer's wiring in the scene: on `event`, call `method` by name on every component of
// `target` that has it.
struct SkyEventBinding {
    SkyEvent event = SkyEvent::Hour;
    Ref<GameObject> target;
    std::string method;
    static void Describe(RecordBuilder<SkyEventBinding>& r) {
        r.Field("event", &SkyEventBinding::event);
        r.Field("target", &SkyEventBinding::target);
        r.Field("method", &SkyEventBinding::method);
    }
};

}  // namespace pl
