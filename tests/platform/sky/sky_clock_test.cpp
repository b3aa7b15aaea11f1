// The sky's calendar clock: events once per crossing and in calendar order, also over long steps;
// sunset, sunrise and night across midnight; month ends and leap years; the invariant date text.
#include "platform/sky/sky_clock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/scene/scene_error.h"
#include "platform/scene/scene_loader.h"
#include "tests/support/test_world.h"

namespace {

using pl::CalendarDate;
using pl::SkyEvent;

// A listener wired by name, as a scene or the game manager wires one.
class SkyCounter : public pl::Component {
public:
    PL_COMPONENT(SkyCounter)
    int hours = 0;
    int sunsets = 0;
    void CountHour() { ++hours; }
    void CountSunset() { ++sunsets; }
    // Its int parameter makes it unfit as an hour listener even though it is registered; the
    // by-name test relies on that refusal.
    void TakesLevel(int) {}
    static void Register(pl::TypeBuilder<SkyCounter>& t) {
        t.Method("CountHour", &SkyCounter::CountHour);
        t.Method("CountSunset", &SkyCounter::CountSunset);
        t.Method("TakesLevel", &SkyCounter::TakesLevel);
    }
};

// Gives each test a fresh world with one clock. At sets the start, Hear or Count subscribes, and
// time then moves through AdvanceInGame, in in-game seconds, or through world frames, which the
// time scale and day length convert.
struct SkyClockTest : ::testing::Test {
    pltest::TestWorld tw;
    pl::SkyClock* clock = nullptr;
    std::vector<std::string> heard;

    void SetUp() override {
        clock = &tw.world.CreateObject("Sky").AddComponent<pl::SkyClock>();
        clock->dayLengthMinutes = 24;  // one game second per in-game minute
    }
    void At(const std::string& text) { ASSERT_TRUE(clock->SetDateText(text)) << text; }
    // Records "event date" for each event given; minute events only on the full hour, to keep lists short.
    void Hear(std::initializer_list<SkyEvent> events) {
        for (SkyEvent e : events)
            clock->Subscribe(e, [this](const pl::SkyClockEvent& ev) {
                EXPECT_EQ(clock->now(), ev.date) << "the clock reads the instant being crossed";
                if (ev.event == SkyEvent::Minute && ev.date.minute != 0) return;
                heard.push_back(std::string(pl::EnumText(ev.event)) + " " +
                                pl::calendar::FormatText(ev.date));
            });
    }
    // Returns an index into counters, not the count; Counted looks the number up. The int is
    // shared with the listener on the heap, so it stays in place when counters grows.
    int Count(SkyEvent e) {
        auto n = std::make_shared<int>(0);
        clock->Subscribe(e, [n](const pl::SkyClockEvent&) { ++*n; });
        counters.push_back(n);
        return static_cast<int>(counters.size() - 1);
    }
    int Counted(int handle) const { return *counters[static_cast<size_t>(handle)]; }
    std::vector<std::shared_ptr<int>> counters;
};

TEST_F(SkyClockTest, OneFrameOverFiveHoursFiresEachCrossingOnceInCalendarOrder) {
    At("03/10/2024 21:30:00");
    // Sunrise, sunset and month are heard although none is due: 21:30 to 02:30 contains neither
    // 06:00, 18:00 nor the first of a month, so a stray event would appear in the list.
    Hear({SkyEvent::Minute, SkyEvent::Hour, SkyEvent::Sunrise, SkyEvent::Sunset, SkyEvent::Month});
    const int minutes = Count(SkyEvent::Minute);
    // The sleep's fast day: a whole day in 12 s; scaled so that one capped frame runs 5 in-game hours.
    clock->dayLengthMinutes = 0.2f;
    // A day of 12 s makes one game second two in-game hours; 1/3 s times 7.5 gives 2.5 game
    // seconds, so 21:30 plus 5 hours ends at 02:30.
    tw.world.time().timeScale = 7.5f;
    tw.world.Frame(1.0f / 3.0f);

    EXPECT_EQ(heard, (std::vector<std::string>{
                         "minute 03/10/2024 22:00:00",
                         "hour 03/10/2024 22:00:00",
                         "minute 03/10/2024 23:00:00",
                         "hour 03/10/2024 23:00:00",
                         "minute 03/11/2024 00:00:00",
                         "hour 03/11/2024 00:00:00",
                         "minute 03/11/2024 01:00:00",
                         "hour 03/11/2024 01:00:00",
                         "minute 03/11/2024 02:00:00",
                         "hour 03/11/2024 02:00:00",
                     }));
    // From 21:31 up to and including 02:30 there are 5 * 60 full minutes; the start at 21:30
    // itself is not one of them.
    EXPECT_EQ(Counted(minutes), 300);
    EXPECT_NEAR(clock->hourOfDay(), 2.5f, 0.01f);
}

TEST_F(SkyClockTest, SunsetAndSunriseFireOncePerCrossingAcrossMidnightAndTheNewYear) {
    At("12/31/2023 17:00:00");
    Hear({SkyEvent::Sunrise, SkyEvent::Sunset, SkyEvent::Month});
    // 17:00 plus 26 hours ends at 19:00 on January 1st, so the step meets 18:00 twice but 06:00
    // and the month's start once.
    clock->AdvanceInGame(26 * 3600.0);  // one step past two sunsets
    EXPECT_EQ(heard, (std::vector<std::string>{
                         "sunset 12/31/2023 18:00:00",
                         "month 01/01/2024 00:00:00",
                         "sunrise 01/01/2024 06:00:00",
                         "sunset 01/01/2024 18:00:00",
                     }));
    heard.clear();
    // Staying in the night fires nothing more; starting on the crossing is not a crossing.
    clock->AdvanceInGame(3600.0);
    // A step excludes its starting instant and includes its end: starting at 18:00:00 gives no
    // sunset, while the later step that lands exactly on 18:00:00 does.
    At("01/02/2024 18:00:00");
    clock->AdvanceInGame(600.0);
    EXPECT_TRUE(heard.empty());
    // One second before it is.
    At("01/02/2024 17:59:59");
    clock->AdvanceInGame(1.0);
    EXPECT_EQ(heard, (std::vector<std::string>{"sunset 01/02/2024 18:00:00"}));
}

// The instant of sunset belongs to the night and that of sunrise to the day. Sunset is the larger
// hour, so a plain check for a time after sunset and before sunrise would never hold; hence cases
// on both sides of midnight.
TEST_F(SkyClockTest, NightRunsFromSunsetToSunriseOverMidnight) {
    struct Case {
        const char* time;
        bool night;
    };
    const Case cases[] = {
        {"05:59:59", true}, {"06:00:00", false}, {"12:00:00", false}, {"17:59:59", false},
        {"18:00:00", true}, {"23:59:59", true},  {"00:00:00", true},
    };
    for (const Case& c : cases) {
        At(std::string("07/04/2024 ") + c.time);
        EXPECT_EQ(clock->IsNight(), c.night) << c.time;
    }
    // The hours are the designer's; half hours too.
    clock->sunriseHour = 5.5f;
    // Hours changed on a running clock count from the next query: 5.5 puts sunrise at 05:30:00,
    // and 20:59:59, night under the old hour of 18, is now day.
    clock->sunsetHour = 21;
    At("07/04/2024 05:29:59");
    EXPECT_TRUE(clock->IsNight());
    Hear({SkyEvent::Sunrise, SkyEvent::Sunset});
    clock->AdvanceInGame(1.0);
    EXPECT_FALSE(clock->IsNight());
    EXPECT_EQ(heard, (std::vector<std::string>{"sunrise 07/04/2024 05:30:00"}));
    At("07/04/2024 20:59:59");
    EXPECT_FALSE(clock->IsNight());
}

TEST_F(SkyClockTest, SmallFramesFireEveryCrossingExactlyOnce) {
    // The half minute keeps the crossings away from the ends of the run, so small rounding in the
    // summed frames cannot change the counts. 10:00:30 to 12:00:30 holds the minutes 10:01 to
    // 12:00, 120 in all.
    At("08/20/2024 10:00:30");
    const int minutes = Count(SkyEvent::Minute);
    const int hours = Count(SkyEvent::Hour);
    tw.Advance(120.0f);  // two in-game hours in 1/60 s frames
    EXPECT_EQ(Counted(minutes), 120);
    EXPECT_EQ(Counted(hours), 2);
    EXPECT_EQ(clock->now().hour, 12);
}

TEST_F(SkyClockTest, MonthsEndOnTheRealCalendar) {
    struct Case {
        const char* start;
        double seconds;
        const char* end;
        std::vector<std::string> months;
    };
    // 2100 is divisible by 100 but not by 400 and has no February 29th; 2000 has one. In the last
    // row the 62 days are 17 to February 1st, 29 to March 1st and 16 to March 17th.
    const Case cases[] = {
        {"02/28/2024 23:30:00", 3600, "02/29/2024 00:30:00", {}},
        {"02/29/2024 23:30:00", 3600, "03/01/2024 00:30:00", {"month 03/01/2024 00:00:00"}},
        {"02/28/2023 23:30:00", 3600, "03/01/2023 00:30:00", {"month 03/01/2023 00:00:00"}},
        {"02/28/2100 23:30:00", 3600, "03/01/2100 00:30:00", {"month 03/01/2100 00:00:00"}},
        {"02/28/2000 23:30:00", 3600, "02/29/2000 00:30:00", {}},
        {"04/30/2024 23:00:00", 3600, "05/01/2024 00:00:00", {"month 05/01/2024 00:00:00"}},
        {"01/31/2024 23:59:59", 1, "02/01/2024 00:00:00", {"month 02/01/2024 00:00:00"}},
        {"01/15/2024 12:00:00",
         62.0 * 86400,
         "03/17/2024 12:00:00",
         {"month 02/01/2024 00:00:00", "month 03/01/2024 00:00:00"}},
    };
    // Subscribed once, before the loop; inside it every further row would add another listener and
    // repeat its entries.
    Hear({SkyEvent::Month});
    for (const Case& c : cases) {
        heard.clear();
        At(c.start);
        clock->AdvanceInGame(c.seconds);
        EXPECT_EQ(clock->DateText(), c.end) << c.start;
        EXPECT_EQ(heard, c.months) << c.start;
    }
    // Setting the date is a jump, not a passage of time.
    heard.clear();
    At("09/01/2024 00:00:00");
    EXPECT_TRUE(heard.empty());
}

TEST_F(SkyClockTest, DateTextIsFixedWidthAndParsesBack) {
    EXPECT_EQ(pl::calendar::FormatText({2024, 3, 5, 7, 8, 9}), "03/05/2024 07:08:09");
    EXPECT_EQ(pl::calendar::FormatText({1, 12, 31, 23, 59, 59}), "12/31/0001 23:59:59");
    for (const char* text : {"02/29/2024 23:59:59", "01/01/0001 00:00:00", "12/31/9999 23:59:59"}) {
        At(text);
        EXPECT_EQ(clock->DateText(), text);
        EXPECT_EQ(pl::calendar::ParseText(clock->DateText()), clock->now());
    }
}

TEST_F(SkyClockTest, MalformedDateTextIsRejectedAndTheDateKept) {
    // The time is nonzero so that a text rejected only after some of its parts were stored would
    // show in the DateText check.
    At("06/15/2024 10:20:30");
    const char* bad[] = {
        "",
        "6/15/2024 10:20:30",   // one-digit month
        "06/15/24 10:20:30",    // two-digit year
        "06-15-2024 10:20:30",  // other separators
        "06/15/2024T10:20:30",
        "06/15/2024 10:20",      // no seconds
        "06/15/2024 10:20:30 ",  // trailing blank
        "06/15/2024 10:20:30\n",
        "13/01/2024 00:00:00",  // month 13
        "00/10/2024 00:00:00",
        "02/30/2024 00:00:00",  // no such day
        "02/29/2023 00:00:00",  // not a leap year
        "04/31/2024 00:00:00",
        "06/15/0000 00:00:00",  // year 0
        "06/15/2024 24:00:00",
        "06/15/2024 10:60:00",
        "06/15/2024 10:20:60",
        "+6/15/2024 10:20:30",
        "06/1a/2024 10:20:30",
    };
    for (const char* text : bad) {
        EXPECT_FALSE(clock->SetDateText(text)) << text;
        EXPECT_FALSE(pl::calendar::ParseText(text).has_value()) << text;
        EXPECT_EQ(clock->DateText(), "06/15/2024 10:20:30") << text;
    }
    EXPECT_FALSE(clock->SetDate({2024, 2, 30, 0, 0, 0}));
    EXPECT_FALSE(clock->SetTime(25, 0, 0));
    EXPECT_EQ(clock->DateText(), "06/15/2024 10:20:30");
}

TEST_F(SkyClockTest, ListenersMayChangeTheClockWhileAnEventRuns) {
    At("03/10/2024 21:30:00");
    int hourCalls = 0, onceCalls = 0;
    clock->Subscribe(SkyEvent::Hour, [&](const pl::SkyClockEvent&) {
        if (++hourCalls == 1) {
            // The jump happens inside the 22:00 event. If the rest of the step were still applied,
            // the clock would end at 04:30 on January 1st instead of midnight, and four more hour
            // events would follow.
            EXPECT_TRUE(clock->SetDateText("01/01/2025 00:00:00"));
        }
    });
    // Captured by reference, because the id is known only once Subscribe has returned; the
    // listener reads it later, while the event runs.
    pl::SkyClock::SubscriptionId once = 0;
    once = clock->Subscribe(SkyEvent::Minute, [&](const pl::SkyClockEvent&) {
        ++onceCalls;
        clock->Unsubscribe(once);
    });
    clock->AdvanceInGame(5 * 3600.0);
    // The date set by the first hour's listener ends the step: no hours after it.
    EXPECT_EQ(hourCalls, 1);
    EXPECT_EQ(onceCalls, 1);
    EXPECT_EQ(clock->DateText(), "01/01/2025 00:00:00");
    EXPECT_EQ(clock->listenerCount(SkyEvent::Minute), 0u);
}

TEST_F(SkyClockTest, ByNameListenersAreCheckedAndEndWithTheirComponent) {
    auto& go = tw.world.CreateObject("Manager");
    auto& counter = go.AddComponent<SkyCounter>();
    clock->Subscribe(SkyEvent::Hour, counter, "CountHour");
    EXPECT_THROW(clock->Subscribe(SkyEvent::Hour, counter, "NoSuchMethod"), pl::EngineError);
    // This name is registered, but with a parameter, so finding the method is not enough:
    // Subscribe checks its signature too.
    EXPECT_THROW(clock->Subscribe(SkyEvent::Hour, counter, "TakesLevel"), pl::EngineError);
    At("05/05/2024 10:30:00");
    clock->AdvanceInGame(3 * 3600.0);
    EXPECT_EQ(counter.hours, 3);

    tw.world.Destroy(go);
    tw.Frames(1);
    // Asked of the clock, not of counter, whose object has been destroyed by now.
    EXPECT_EQ(clock->listenerCount(SkyEvent::Hour), 0u);
    clock->AdvanceInGame(3 * 3600.0);  // nothing left to call, nothing breaks
}

TEST_F(SkyClockTest, RunsOnScaledGameTimeAtTheDayLength) {
    At("05/05/2024 08:00:00");
    clock->dayLengthMinutes = 0.2f;  // 12 s a day: an in-game hour is half a game second
    tw.world.time().timeScale = 0.5f;
    // Twenty frames of 0.1 s at half scale make one game second, thus two in-game hours: 08:00
    // becomes 10:00. The zero time scale and the disabled clock below must both keep that reading.
    tw.Advance(2.0f, 0.1f);  // 1 game second
    EXPECT_NEAR(clock->hourOfDay(), 10.0f, 0.01f);
    tw.world.time().timeScale = 0;
    tw.Advance(1.0f, 0.1f);
    EXPECT_NEAR(clock->hourOfDay(), 10.0f, 0.01f);
    clock->SetEnabled(false);  // a disabled clock stands still too
    tw.world.time().timeScale = 1;
    tw.Advance(1.0f, 0.1f);
    EXPECT_NEAR(clock->hourOfDay(), 10.0f, 0.01f);
}

TEST_F(SkyClockTest, WritingTheDateFieldSetsTheClockAndNonsenseIsRefused) {
    At("05/05/2024 08:00:00");
    // The clock takes over or refuses a direct field write at the next frame, and a refused one is
    // replaced by the date in effect. The frame may also move the time on, so only day and month
    // are compared.
    clock->date = {2024, 12, 24, 18, 30, 0};  // as a script's field write does
    tw.Frames(1);
    EXPECT_EQ(clock->now().day, 24);
    EXPECT_EQ(clock->now().month, 12);
    clock->date = {2024, 2, 30, 0, 0, 0};
    tw.Frames(1);
    EXPECT_EQ(clock->now().month, 12);
    EXPECT_EQ(clock->date, clock->now());
}

TEST_F(SkyClockTest, OddDesignerValuesNeverBreakTheClock) {
    At("05/05/2024 08:00:00");
    clock->dayLengthMinutes = -5;  // held at the shortest day instead
    clock->sunriseHour = 7;
    // Equal hours leave no sunset or sunrise to cross: neither event fires, IsNight stays false
    // and the day keeps its full weight.
    clock->sunsetHour = 7;  // no night at all
    Hear({SkyEvent::Sunrise, SkyEvent::Sunset});
    tw.Advance(3.0f, 0.25f);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(clock->IsNight());
    EXPECT_FLOAT_EQ(clock->dayWeight(), 1.0f);
    // The far end of the calendar holds.
    At("12/31/9999 23:59:00");
    // 1e12 s is over 31,000 years, far more than the 59 s left; the clock stops on the calendar's
    // last second instead of wrapping.
    clock->AdvanceInGame(1e12);
    EXPECT_EQ(clock->DateText(), "12/31/9999 23:59:59");
}

// The clock as the default world wires it: designer values and event bindings in the scene file.
struct SkyClockSceneTest : ::testing::Test {
    pltest::TestWorld tw;
    void SetUp() override { tw.world.types().Add<SkyCounter>(); }
    // Puts event and method unescaped into the first binding, so pass plain names; the second
    // binding stays a working sunset one.
    static std::string Scene(const std::string& event, const std::string& method) {
        return R"({"objects": [
          {"name": "Manager", "components": [{"type": "SkyCounter"}]},
          {"name": "Sky", "components": [{"type": "SkyClock", "fields": {
            "date": {"year": 2024, "month": 6, "day": 1, "hour": 16, "minute": 30, "second": 0},
            "dayLengthMinutes": 0.2, "sunsetHour": 18,
            "bindings": [{"event": ")" +
               event + R"(", "target": "Manager", "method": ")" + method + R"("},
                         {"event": "sunset", "target": "Manager", "method": "CountSunset"}]}}]}]})";
    }
};

TEST_F(SkyClockSceneTest, SceneBindingsCallTheirMethodsByName) {
    pl::SceneLoader::LoadText(tw.world, Scene("hour", "CountHour"), "sky.json");
    // At 12 s a day this runs from 16:30 to 19:30, passing 17:00, 18:00 and 19:00, with the sunset
    // at 18:00.
    tw.Advance(1.5f);  // three in-game hours
    auto* counter = tw.world.Find("Manager")->GetComponent<SkyCounter>();
    EXPECT_EQ(counter->hours, 3);
    EXPECT_EQ(counter->sunsets, 1);
    EXPECT_TRUE(tw.world.Find("Sky")->GetComponent<pl::SkyClock>()->IsNight());
}

TEST_F(SkyClockSceneTest, BadBindingsAreClearErrors) {
    EXPECT_THROW(pl::SceneLoader::LoadText(tw.world, Scene("noon", "CountHour"), "sky.json"), pl::SceneError);
    try {
        pl::SceneLoader::LoadText(tw.world, Scene("hour", "Nope"), "sky.json");
        ADD_FAILURE() << "loaded";
    } catch (const pl::SceneError& e) {
        // Positions count from zero: Sky is the second object, the clock its first component and
        // the bad binding the first in its list.
        EXPECT_EQ(e.pointer(), "/objects/1/components/0/fields/bindings/0/method");
        EXPECT_EQ(e.reason(), "binding 0 (hour): no component on 'Manager' has a method named 'Nope'");
    }
    EXPECT_EQ(tw.world.Find("Sky"), nullptr);
    // Bindings set up from code are checked when the clock starts.
    pl::GameObject& manager = tw.world.CreateObject("Manager");
    manager.AddComponent<SkyCounter>();
    auto& clock = tw.world.CreateObject("Sky").AddComponent<pl::SkyClock>();
    // The target is a pointer here and no loader is involved, so the bad method is accepted now
    // and surfaces in the first frame, as an EngineError.
    clock.bindings.push_back({pl::SkyEvent::Hour, &manager, "Nope"});
    EXPECT_THROW(tw.Frames(1), pl::EngineError);
}

}  // namespace
