// A tap on a member opens no hover actions while a fight challenge, a roar or a song runs, and
// does again once it is over.
#include <gtest/gtest.h>

#include "tests/pack/contest_world.h"

namespace {

using packtest::ContestWorld;

TEST(ContestHoverTest, NoHoverActionsDuringAContest) {
    struct Case {
        const char* name;
        void (SimContests::*start)();
        float lasts;  // seconds; 0: until ended by hand
    };
    const Case cases[] = {{"challenge", &SimContests::ChallengeMate, 0},
                          {"roar", &SimContests::RoarWithMate, 10},
                          {"song", &SimContests::SingWithMate, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ContestWorld w;
        SimManager& s = w.sim();
        (s.*c.start)();
        ASSERT_TRUE(s.ContestRunning());
        s.DisplayMateHoverActions(&w.ash().gameObject());
        EXPECT_FALSE(s.mateHoveScaleScript->isRunning());
        if (c.lasts > 0)
            w.Advance(c.lasts + 0.1f);
        else
            s.ChallengeFinished(true);
        w.Advance(3);
        s.DisplayMateHoverActions(&w.ash().gameObject());
        EXPECT_TRUE(s.mateHoveScaleScript->isRunning());
    }
}

}  // namespace
