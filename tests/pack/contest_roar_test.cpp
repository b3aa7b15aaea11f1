// The roar contest in the default world: ten seconds of meters, the opponent's random gains, the
// results with a member and with a wild animal (a tie goes to the player), and the care actions
// open again afterwards.
#include <gtest/gtest.h>

#include "tests/pack/contest_world.h"

namespace {

using packtest::ContestWorld;

TEST(ContestRoarTest, TenSecondsOfMeteringWithTheHudAndCareClosed) {
    ContestWorld w;
    SimManager& s = w.sim();
    s.RoarWithMate();
    EXPECT_TRUE(s.roaringPanel->activeSelf());
    EXPECT_FALSE(s.allGUIObjects->activeSelf());
    EXPECT_FALSE(s.canDoMateAction);
    EXPECT_EQ(s.curRoaringMate.get(), &w.ash());
    s.RoarWithMate();  // a second start while one runs changes nothing
    w.Advance(9.9f);
    EXPECT_TRUE(s.roaringPanel->activeSelf());
    // Twenty draws of at most 0.1 every half second, leaking all the while.
    EXPECT_GT(s.opponentRoarAmount, 0.0f);
    EXPECT_LE(s.opponentRoarAmount, 1.9f);
    EXPECT_FLOAT_EQ(s.opponentRoarMeter_Slider->value(), s.opponentRoarAmount);
    EXPECT_LT(s.roarChallengeTiming_Slider->value(), 0.03f);
    w.Advance(0.2f);
    EXPECT_FALSE(s.roaringPanel->activeSelf());
    EXPECT_TRUE(s.allGUIObjects->activeSelf());
    EXPECT_FALSE(s.IsInvoking("AddRandomToOpponentRoar"));
    EXPECT_EQ(w.Announcement(), "Your screech was too weak...") << "no mashing loses";

    // Cleaning and play are open again.
    EXPECT_TRUE(s.canDoMateAction);
    s.PawMate();
    EXPECT_EQ(w.ExperienceText(), "+50 EXP Ash Praised!");
}

TEST(ContestRoarTest, TheLouderRoarWinsAndATieGoesToThePlayer) {
    struct Case {
        bool withAsh;
        float player, opponent;
        const char* words;  // Ash's: the announcement or the experience line; a wild animal's answer
        bool joins;
    };
    const Case cases[] = {
        {true, 0.4f, 0.5f, "Your screech was too weak...", false},
        {true, 0.5f, 0.4f, "+100 EXP Ash is impressed!", true},
        {false, 0.3f, 0.3f, "Wow... that was truly a fearsome roar!", true},
        {false, 0.3f, 0.31f, "Your roar was far too weak to impress me!", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        ContestWorld w;
        SimManager& s = w.sim();
        const float affinity = w.AshAffinity(), trust = w.AshTrust();
        if (c.withAsh) {
            s.RoarWithMate();
        } else {
            w.InteractWithWolf();
            s.RoarWithEnemy();
        }
        w.Advance(1);
        s.playerRoarAmount = c.player;
        s.opponentRoarAmount = c.opponent;
        s.EndRoarChallenge();
        EXPECT_FLOAT_EQ(s.roaringAudioSource->volume(), c.player) << "each roar as loud as its meter";
        EXPECT_FLOAT_EQ(s.opponentRoaringAudioSource->volume(), c.opponent);
        if (c.withAsh) {
            EXPECT_EQ(c.joins ? w.ExperienceText() : w.Announcement(), c.words);
            EXPECT_EQ(w.AshRemembers("Roar"), c.joins);
            EXPECT_FLOAT_EQ(w.AshAffinity(), affinity + (c.joins ? 2 : 0));
            EXPECT_FLOAT_EQ(w.AshTrust(), trust + (c.joins ? 1 : 0));
        } else {
            EXPECT_EQ(w.BondWords(), c.words);
            EXPECT_EQ(s.enemyInteract_BondButtons->activeSelf(), c.joins);
            EXPECT_EQ(s.enemyInteract_FullButton->activeSelf(), !c.joins);
        }
    }
}

}  // namespace
