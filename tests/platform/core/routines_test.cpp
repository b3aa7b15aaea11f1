// Routines: waits, stop by name and by handle, the stop rules on deactivate and destroy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/test_world.h"

namespace {

// Checks when routines resume and what ends them. Walker's coroutines append to its log around
// their waits, so a test starts one, moves the world on with tw.Advance (seconds before time
// scaling) or tw.Frames (a number of frames), and compares the log. A routine starts either by its
// registered name or from the Routine object a method returns, and the two differ in what a stop
// by name reaches. A start runs the body as far as its first wait; after that, progress depends on
// the test moving time on.
class Walker : public pl::Component {
public:
    PL_COMPONENT(Walker)
    std::vector<std::string> log;
    bool gate = false;

    pl::Routine Steps() {
        log.push_back("start");
        co_await pl::WaitForSeconds{1.0f};
        log.push_back("after 1s");
        co_await pl::NextFrame{};
        log.push_back("next frame");
        co_await pl::NextFixedStep{};
        log.push_back("after step");
        co_await pl::WaitUntil{[this] { return gate; }};
        log.push_back("gate");
    }
    // Logs before it waits, so n full periods give n + 1 ticks. The loop has no exit of its own:
    // it ends when something stops the routine.
    pl::Routine Tick(float period) {
        for (;;) {
            log.push_back("tick");
            co_await pl::WaitForSeconds{period};
        }
    }
    // Logs the frame number, so the test can tell on which frame it resumed and not just that it
    // did.
    pl::Routine Tiny() {
        co_await pl::WaitForSeconds{0.0001f};
        log.push_back("tiny@" + std::to_string(world().time().frameCount()));
    }
    pl::Routine Real() {
        co_await pl::WaitForSecondsRealtime{1.0f};
        log.push_back("real");
    }
    pl::Routine Child() {
        log.push_back("child in");
        co_await pl::WaitForSeconds{0.5f};
        log.push_back("child out");
    }
    pl::Routine Parent() {
        co_await Child();
        log.push_back("parent resumed");
    }
    // The stop comes while this body is still running, so it is the following co_await that must
    // not come back.
    pl::Routine StopsItself() {
        log.push_back("before");
        StopRoutine("StopsItself");
        co_await pl::NextFrame{};
        log.push_back("never");
    }
    // These strings are what StartRoutine and StopRoutine look up. The other coroutines have no
    // name here, so tests start them from their Routine object.
    static void Register(pl::TypeBuilder<Walker>& t) {
        t.Routine("Steps", &Walker::Steps);
        t.Routine("Tick", &Walker::Tick);
        t.Routine("StopsItself", &Walker::StopsItself);
    }
};

struct RoutineTest : ::testing::Test {
    pltest::TestWorld tw;
    // Built from tw, so it must stay declared after it.
    Walker& w = tw.world.CreateObject("walker").AddComponent<Walker>();
};

TEST_F(RoutineTest, WaitsResumeInOrderAtTheirTimes) {
    w.StartRoutine("Steps");
    EXPECT_EQ(w.log, (std::vector<std::string>{"start"}));  // runs to its first wait at once
    tw.Advance(0.95f);
    EXPECT_EQ(w.log.size(), 1u);
    while (w.log.size() == 1 && tw.world.time().time() < 2.0f) tw.Frames(1);
    EXPECT_EQ(w.log.back(), "after 1s");
    // The loop above goes frame by frame to catch the resume closely, and gives up at 2 s so that
    // a lost wait fails instead of hanging. The slack is 1.5 / 60 = 0.025 s.
    EXPECT_NEAR(tw.world.time().time(), 1.0f, 1.5f / 60.0f);
    tw.Frames(1);
    EXPECT_EQ(w.log.back(), "next frame");
    tw.Advance(0.05f);
    EXPECT_EQ(w.log.back(), "after step");
    tw.Advance(0.5f);
    EXPECT_EQ(w.log.back(), "after step");
    w.gate = true;
    tw.Frames(1);
    EXPECT_EQ(w.log.back(), "gate");
    // The routine has ended, so further frames must leave its five entries alone.
    tw.Frames(3);
    EXPECT_EQ(w.log.size(), 5u);
}

TEST_F(RoutineTest, AWaitShorterThanAFrameResumesOnTheNextFrame) {
    const auto frame = tw.world.time().frameCount();
    w.StartRoutine(w.Tiny());
    EXPECT_TRUE(w.log.empty());
    tw.Frames(1);
    ASSERT_EQ(w.log.size(), 1u);
    EXPECT_EQ(w.log[0], "tiny@" + std::to_string(frame + 1));
}

TEST_F(RoutineTest, ScaledAndUnscaledWaits) {
    tw.world.time().timeScale = 0.25f;
    w.StartRoutine(w.Real());
    w.StartRoutine("Tick", 1.0f);
    // 1.05 s passes the unscaled 1 s wait, but at scale 0.25 Tick has seen 0.2625 s. The later 1 s
    // at full scale brings it to 1.2625 s: one more tick, not two.
    tw.Advance(1.05f);
    EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "real"), 1);
    EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "tick"), 1);  // only 0.26 scaled seconds passed
    tw.world.time().timeScale = 1.0f;
    tw.Advance(1.0f);
    EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "tick"), 2);
}

TEST_F(RoutineTest, NestedRoutineRunsToItsEndBeforeTheParentResumes) {
    w.StartRoutine(w.Parent());
    EXPECT_EQ(w.log, (std::vector<std::string>{"child in"}));
    tw.Advance(0.6f);
    EXPECT_EQ(w.log, (std::vector<std::string>{"child in", "child out", "parent resumed"}));
}

TEST_F(RoutineTest, OnlyRoutinesStartedByNameStopByName) {
    w.StartRoutine("Tick", 0.1f);
    auto handle = w.StartRoutine(w.Tick(0.1f));
    w.StopRoutine("Tick");
    tw.Advance(0.55f);
    // The one from an object keeps ticking: 1 + 5.
    EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "tick"), 2 + 5);
    EXPECT_TRUE(tw.world.routines().IsRunning(handle));
    w.StopRoutine(handle);
    EXPECT_FALSE(tw.world.routines().IsRunning(handle));
}

TEST_F(RoutineTest, ARoutineCanStopItselfByName) {
    w.StartRoutine("StopsItself");
    tw.Frames(3);
    EXPECT_EQ(w.log, (std::vector<std::string>{"before"}));
    EXPECT_EQ(tw.world.routines().CountFor(w), 0u);
}

TEST_F(RoutineTest, DisablingKeepsRoutinesButDeactivatingOrDestroyingStopsThem) {
    w.StartRoutine("Tick", 0.1f);
    w.SetEnabled(false);
    tw.Advance(0.25f);
    // Ticks at 0, 0.1 and 0.2 s.
    EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "tick"), 3);

    w.gameObject().SetActive(false);
    w.gameObject().SetActive(true);  // coming back does not restart them
    tw.Advance(0.5f);
    EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "tick"), 3);

    w.StartRoutine("Tick", 0.1f);
    auto& parent = tw.world.CreateObject("parent");
    w.transform().SetParent(&parent.transform());
    parent.SetActive(false);  // deactivating a parent stops the child's routines too
    EXPECT_EQ(tw.world.routines().CountFor(w), 0u);
    // Needed before the next start, which an inactive object would refuse.
    parent.SetActive(true);

    w.StartRoutine("Tick", 0.1f);
    tw.world.Destroy(parent);
    tw.Frames(1);
    // Counts the whole world's routines instead of asking for w, which may be gone along with its
    // parent.
    EXPECT_EQ(tw.world.routines().size(), 0u);
}

TEST_F(RoutineTest, ARoutineCannotStartOnAnInactiveObject) {
    w.gameObject().SetActive(false);
    EXPECT_FALSE(w.StartRoutine("Tick", 0.1f));
    // An empty log shows that the body did not run even to its first wait.
    EXPECT_TRUE(w.log.empty());
}

}  // namespace
