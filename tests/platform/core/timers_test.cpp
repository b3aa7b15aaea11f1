// Delayed and repeating calls by name, on scaled time.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/test_world.h"

namespace {

// Checks calls scheduled by method name: their order, their clock, repeats, cancelling and unknown
// names. Caller's methods append to a list that the fixture owns, so results can still be read
// after a component is destroyed, and calls from several components land in one sequence. A test
// makes a caller, schedules through Invoke or InvokeRepeating, moves time on and compares the
// list. Make must set the list pointer before a call comes due, because the methods write through
// it unchecked.
class Caller : public pl::Component {
public:
    PL_COMPONENT(Caller)
    std::vector<std::string>* calls = nullptr;
    void A() { calls->push_back("A@" + std::to_string(world().time().frameCount())); }
    void B() { calls->push_back("B"); }
    void C() { calls->push_back("C"); }
    // Cancels from inside the very call being run, so the repeat must not be scheduled again once
    // this returns.
    void SelfCancel() {
        calls->push_back("S");
        CancelInvoke("SelfCancel");
    }
    void Chain() {
        calls->push_back("chain");
        Invoke("B", 0);
    }
    // Calls by name find a method through these strings; a name not given here, such as "Nope", is
    // refused with an EngineError.
    static void Register(pl::TypeBuilder<Caller>& t) {
        t.Method("A", &Caller::A);
        t.Method("B", &Caller::B);
        t.Method("C", &Caller::C);
        t.Method("SelfCancel", &Caller::SelfCancel);
        t.Method("Chain", &Caller::Chain);
    }
};

struct TimerTest : ::testing::Test {
    pltest::TestWorld tw;
    std::vector<std::string> calls;
    Caller& Make() {
        auto& c = tw.world.CreateObject("caller").AddComponent<Caller>();
        c.calls = &calls;
        return c;
    }
};

TEST_F(TimerTest, SameDueTimeRunsInSchedulingOrder) {
    auto& c = Make();
    c.Invoke("C", 0.5f);
    c.Invoke("B", 0.5f);
    c.Invoke("C", 0.5f);
    // Scheduled last but due first, so due time outranks scheduling order, which then settles the
    // three calls due at 0.5 s.
    c.Invoke("B", 0.25f);
    tw.Advance(1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"B", "C", "B", "C"}));
}

TEST_F(TimerTest, DelaysRunOnScaledTime) {
    auto& c = Make();
    tw.world.time().timeScale = 0.5f;
    c.Invoke("B", 1.0f);
    // 1.9 s at scale 0.5 is 0.95 scaled seconds, just short of the delay; 0.2 s more makes 1.05.
    tw.Advance(1.9f);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(c.IsInvoking("B"));
    tw.Advance(0.2f);
    EXPECT_EQ(calls.size(), 1u);
    // A change of time scale while a call waits applies at once.
    c.Invoke("C", 1.0f);
    tw.world.time().timeScale = 2.0f;
    // 0.55 s at scale 2 is 1.1 scaled seconds. At the scale in force when the call was made, the
    // delay would have taken 2 s.
    tw.Advance(0.55f);
    EXPECT_EQ(calls.back(), "C");
}

TEST_F(TimerTest, RepeatingFirstDelayThenPeriodAndCatchesUpOnLongFrames) {
    auto& c = Make();
    c.InvokeRepeating("B", 1.0f, 0.5f);
    tw.Advance(0.99f);
    EXPECT_EQ(calls.size(), 0u);
    tw.Advance(0.02f);
    EXPECT_EQ(calls.size(), 1u);
    // Raises the cap on a frame's length so that the single 2 s frame below counts in full.
    tw.world.time().maximumDeltaTime = 10.0f;
    tw.world.Frame(2.0f);  // due at 1.5, 2.0, 2.5, 3.0
    EXPECT_EQ(calls.size(), 5u);
}

TEST_F(TimerTest, CancelByNameCancelsEveryPendingCallOfThatNameOnly) {
    auto& c = Make();
    auto& other = Make();
    c.Invoke("B", 0.2f);
    c.Invoke("B", 0.4f);
    c.InvokeRepeating("B", 0.1f, 0.1f);
    c.Invoke("C", 0.3f);
    other.Invoke("B", 0.3f);
    c.CancelInvoke("B");
    EXPECT_FALSE(c.IsInvoking("B"));
    EXPECT_TRUE(c.IsInvoking("C"));
    EXPECT_TRUE(other.IsInvoking("B"));
    tw.Advance(1.0f);
    // Both are due at 0.3 s, so scheduling order holds across components too.
    EXPECT_EQ(calls, (std::vector<std::string>{"C", "B"}));
}

TEST_F(TimerTest, RepeatingNamesStackAndCancelAllStopsThem) {
    auto& c = Make();
    c.InvokeRepeating("B", 0.5f, 1.0f);
    c.InvokeRepeating("B", 0.5f, 1.0f);
    tw.Advance(0.6f);
    EXPECT_EQ(calls.size(), 2u);
    c.CancelInvoke();
    EXPECT_FALSE(c.IsInvoking());
    // Long enough for the cancelled repeats to have come due at 1.5, 2.5 and 3.5 s.
    tw.Advance(3.0f);
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(TimerTest, ACallCanCancelItsOwnRepeatAndNewZeroDelayCallsWaitForTheNextFrame) {
    auto& c = Make();
    c.InvokeRepeating("SelfCancel", 0, 0.1f);
    c.Invoke("Chain", 0);
    tw.Frames(1);
    // Chain's own Invoke("B", 0) must not run inside the same pass.
    ASSERT_EQ(calls.size(), 2u);
    tw.Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"S", "chain", "B"}));
    tw.Advance(1.0f);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(TimerTest, TimersKeepRunningWhileDisabledOrInactiveAndDieWithTheComponent) {
    auto& c = Make();
    c.InvokeRepeating("B", 0.1f, 0.1f);
    c.SetEnabled(false);
    tw.Advance(0.15f);
    EXPECT_EQ(calls.size(), 1u);
    c.gameObject().SetActive(false);
    tw.Advance(0.1f);
    EXPECT_EQ(calls.size(), 2u);
    tw.world.Destroy(c);
    tw.Frames(1);
    tw.Advance(1.0f);
    // Up to 3, not exactly 2, leaves room for one more call in the frame that carries out the
    // destruction. A surviving repeat would add about ten in the second that follows.
    EXPECT_LE(calls.size(), 3u);
    // A new component on the freed address must not inherit the old calls.
    auto& fresh = Make();
    EXPECT_FALSE(fresh.IsInvoking("B"));
}

TEST_F(TimerTest, ANameTheTypeLacksFailsEveryCallByNameClearly) {
    auto& c = Make();
    c.Invoke("A", 1.0f);
    // This local hides the fixture's list of the same name. Each entry pairs the function's name,
    // which must open the error message, with a call that has to throw.
    const std::vector<std::pair<const char*, std::function<void()>>> calls = {
        {"Invoke", [&] { c.Invoke("Nope", 1.0f); }},
        {"InvokeRepeating", [&] { c.InvokeRepeating("Nope", 1.0f, 1.0f); }},
        {"CancelInvoke", [&] { c.CancelInvoke("Nope"); }},
        {"IsInvoking", [&] { (void)c.IsInvoking("Nope"); }},
    };
    for (const auto& [what, call] : calls) {
        try {
            call();
            ADD_FAILURE() << what << " accepted a name the type lacks";
        } catch (const pl::EngineError& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string(what) + ": Caller on 'caller' has no method named 'Nope'");
        }
    }
    // The pending call is untouched by the refused ones.
    EXPECT_TRUE(c.IsInvoking("A"));
}

}  // namespace
