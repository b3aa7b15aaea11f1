// Races in the default world: the course's search for a start by zone, the track it walks from
// there, the start lights, the checkpoints the player runs through, the outcome with the member,
// and the ways a race ends early. Courses of waypoints made here show each rule on its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "pack/mate_behavior_controller.h"
#include "pack/mate_idle_behavior.h"
#include "pack/race_manager.h"
#include "pack/race_script.h"
#include "pack/race_waypoint.h"
#include "platform/core/world.h"
#include "platform/media/audio_source.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/terrain.h"
#include "player/look_at_followers.h"
#include "player/player_controller.h"
#include "tests/pack/pack_load_world.h"

namespace {

using packtest::PackLoadWorld;

// One grown member, Ash (pack ID 1), in mate spot 0, and a course the test lays out.
class RaceWorld : public PackLoadWorld {
public:
    RaceWorld() {
        SaveRoster();
        SaveMember(0, 10);
        store().SetString(MemberKey(1, "AnimalName"), "Ash");
        StartAndSettle();
        sim().mateTouchIndex = 0;
        sim().curZoneIndex = 0;
    }
    MateBehaviorController& ash() { return *Member(0); }
    RaceScript& racer() { return *ash().myRaceScript; }
    RaceManager& course() { return *sim().myRaceManager; }
    PlayerController& player() { return *sim().curPlayer; }
    std::string ExperienceText() { return sim().experienceGainLabel->text; }
    pl::GameObject& checkpoint() { return course().checkpointCollider->gameObject(); }

    // A course of `n` waypoints far beyond the 1000 m the search starts from, none connected.
    std::vector<RaceWaypoint*> Course(int n) {
        std::vector<RaceWaypoint*> w;
        course().allRaceWaypoints.clear();
        for (int i = 0; i < n; ++i) {
            pl::GameObject& go = world.CreateObject("TestWaypoint" + std::to_string(i));
            go.transform().SetPosition({3000.0f + 10.0f * float(i), 0, 0});
            w.push_back(&go.AddComponent<RaceWaypoint>());
            course().allRaceWaypoints.push_back(w.back());
        }
        return w;
    }
    static void Chain(const std::vector<RaceWaypoint*>& w) {
        for (size_t i = 0; i + 1 < w.size(); ++i) w[i]->connectedWaypoints = {w[i + 1]};
    }
    // A chain of `n` waypoints `spacing` m apart on the meadow east of the player, the first one
    // 10 m off, so that a race starts there at once.
    std::vector<RaceWaypoint*> Track(int n, float spacing) {
        std::vector<RaceWaypoint*> w = Course(n);
        const pl::Vector3 at = player().transform().position();
        for (int i = 0; i < n; ++i)
            w[size_t(i)]->transform().SetPosition(at + pl::Vector3{10 + spacing * float(i), 0.25f, 0});
        Chain(w);
        return w;
    }
    std::vector<pl::Transform*> TrackNow() {
        std::vector<pl::Transform*> t;
        for (const auto& w : course().curTrack) t.push_back(&w->transform());
        return t;
    }
    // The player runs into the checkpoint where it stands now.
    void RunIntoCheckpoint() {
        player().transform().SetPosition(checkpoint().transform().position());
        Frames(3);
    }
    // Nothing of a race is left on the course.
    void ExpectCourseCleared() {
        EXPECT_FALSE(checkpoint().activeSelf());
        EXPECT_FALSE(course().myAudio->isPlaying());
        EXPECT_FALSE(Shown("UI/RaceLights"));
        EXPECT_FALSE(Shown("Player/TrackingArrow"));
    }
    std::vector<std::string> CourseSounds() {
        std::vector<std::string> clips;
        for (const auto& shot : course().myAudio->oneShots()) clips.push_back(shot.clip);
        return clips;
    }
};

TEST(RacesTest, TheSearchBeginsAtTheZonesFirstWaypointAndStopsAtOneUnder40) {
    struct Case {
        int zone;
        float x;
        int first;       // where this zone's search begins
        int found;       // where the waypoint closest to the player lies, -1 for none
        float distance;  // and how far from the player it is
        int start;       // the track's first waypoint
    };
    const Case cases[] = {
        {1, -5, 177, 180, 10, 180},  // the snowfields
        {2, 5, 117, 117, 10, 117},   // the canyons: found at the first step
        {0, 5, 82, 90, 10, 90},      // the east meadows
        {0, -5, 0, 10, 10, 10},      // the west meadows
        {3, 5, 82, 85, 39, 85},      // any other zone as the meadows
        {0, 5, 82, 85, 50, 85},      // nearer than 1000 but not under 40: the whole list is searched
        {0, 5, 82, -1, 0, 0},        // nothing nearer than 1000: waypoint 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "zone " << c.zone << ", x " << c.x << ", found " << c.found);
        RaceWorld w;
        const std::vector<RaceWaypoint*> course = w.Course(207);
        const pl::Vector3 at{c.x, 0, 0};
        w.player().transform().SetPosition(at);
        w.sim().curZoneIndex = c.zone;
        if (c.found >= 0)
            course[size_t(c.found)]->transform().SetPosition(at + pl::Vector3{0, 0, c.distance});
        // Nearer still, but before where the search begins.
        if (c.first > 0) course[size_t(c.first - 1)]->transform().SetPosition(at + pl::Vector3{0, 0, 1});
        const int steps = c.found >= 0 && c.distance < 40 ? c.found - c.first : 206 - c.first;
        w.sim().RaceMate();
        int frames = 0;
        while (w.course().curTrack.empty() && frames < 400) {
            w.Frames(1, 0.01f);
            ++frames;
        }
        ASSERT_FALSE(w.course().curTrack.empty());
        EXPECT_EQ(w.course().curTrack.front().get(), course[size_t(c.start)]);
        EXPECT_NEAR(frames, steps, 1) << "one waypoint each 0.01 s";
        EXPECT_EQ(w.racer().fullTrack.front().get(), &course[size_t(c.start)]->transform()) << "Ash lines up";
    }
}

TEST(RacesTest, TheTrackFollowsTheTrailsForSevenWaypointsAtMost) {
    struct Case {
        const char* trail;
        int waypoints;
        size_t length;
    };
    for (const Case& c :
         {Case{"a chain of ten", 10, 7}, Case{"a loop of three", 3, 3}, Case{"a lone waypoint", 1, 1},
          Case{"a fork back onto the track", 4, 3}, Case{"a fork into two branches", 4, 3}}) {
        SCOPED_TRACE(c.trail);
        RaceWorld w;
        std::vector<RaceWaypoint*> p = w.Course(c.waypoints);
        const std::string trail = c.trail;
        if (trail == "a chain of ten") RaceWorld::Chain(p);
        if (trail == "a loop of three") {
            RaceWorld::Chain(p);
            p[2]->connectedWaypoints = {p[0]};  // its lone neighbour is already on the track
        }
        if (trail == "a fork back onto the track") {
            p[0]->connectedWaypoints = {p[1]};
            p[1]->connectedWaypoints = {p[0], p[2]};
            p[2]->connectedWaypoints = {p[0], p[1]};  // nowhere new to go
        }
        if (trail == "a fork into two branches") {
            p[0]->connectedWaypoints = {p[1], p[2]};
            p[1]->connectedWaypoints = {p[3]};
            p[2]->connectedWaypoints = {p[3]};
            p[3]->connectedWaypoints = {p[0]};
        }
        w.course().GetClosestRacetrack(*p[0]);
        const auto& track = w.course().curTrack;
        ASSERT_EQ(track.size(), c.length);
        EXPECT_EQ(track[0].get(), p[0]);
        if (trail == "a chain of ten") {
            for (size_t i = 0; i < track.size(); ++i) EXPECT_EQ(track[i].get(), p[i]);
        }
        if (trail == "a fork into two branches") {
            EXPECT_TRUE(track[1].get() == p[1] || track[1].get() == p[2]);
            EXPECT_EQ(track[2].get(), p[3]);
        }
    }
}

TEST(RacesTest, TheLightsCountDownAndGreenOpensTheFirstCheckpoint) {
    RaceWorld w;
    const std::vector<RaceWaypoint*> p = w.Track(7, 30);
    RaceManager& course = w.course();
    w.sim().RaceMate();
    EXPECT_TRUE(w.sim().isRacing);
    EXPECT_TRUE(w.sim().isRacingMate);
    ASSERT_EQ(course.curTrack.size(), 7u) << "the first waypoint is under 40 m: the track is built at once";
    EXPECT_TRUE(w.Shown("UI/RaceLights"));
    for (const char* light : {"UI/RaceLights/Light0", "UI/RaceLights/Light1", "UI/RaceLights/Light2"})
        EXPECT_FALSE(w.Shown(light)) << light;
    EXPECT_TRUE(w.ash().isRacing);
    EXPECT_FALSE(w.racer().enabled()) << "Ash waits for green";

    auto lightColor = [&](int i) { return course.raceStartLights[size_t(i)]->color; };
    w.Advance(1.05f);
    EXPECT_TRUE(w.Shown("UI/RaceLights/Light0"));
    EXPECT_EQ(lightColor(0), course.raceLightColors[0]);
    EXPECT_FALSE(w.Shown("UI/RaceLights/Light1"));
    w.Advance(1);
    EXPECT_TRUE(w.Shown("UI/RaceLights/Light1"));
    EXPECT_EQ(lightColor(1), course.raceLightColors[1]);
    EXPECT_FALSE(w.checkpoint().activeSelf());
    w.Advance(1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(w.Shown("UI/RaceLights/Light" + std::to_string(i)));
        EXPECT_EQ(lightColor(i), course.raceLightColors[2]) << "all green";
    }
    EXPECT_EQ(w.CourseSounds(), (std::vector<std::string>{"race_light_ready", "race_light_ready",
                                                          "race_light_set", "race_light_go"}));
    EXPECT_TRUE(w.checkpoint().activeSelf());
    EXPECT_EQ(w.checkpoint().transform().position(), p[0]->transform().position());
    EXPECT_EQ(course.checkpointMaterial->color(), course.checkpointColors[1]);
    EXPECT_TRUE(course.myAudio->isPlaying()) << "the race music";
    EXPECT_TRUE(w.racer().enabled());
    EXPECT_TRUE(w.racer().isRacing);
    EXPECT_TRUE(w.Shown("Player/TrackingArrow"));
    EXPECT_EQ(w.sim().arrowFollowScript->target.get(), &p[0]->transform());
    EXPECT_TRUE(w.Shown("UI/RaceLights"));
    w.Advance(1);
    EXPECT_FALSE(w.Shown("UI/RaceLights"));
}

TEST(RacesTest, SevenCheckpointsTheLastGoldBestAshWhoIsStillRunning) {
    RaceWorld w;
    const std::vector<RaceWaypoint*> p = w.Track(7, 30);
    RaceManager& course = w.course();
    w.sim().RaceMate();
    w.Advance(3.05f);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(w.checkpoint().activeSelf());
        EXPECT_EQ(w.checkpoint().transform().position(), p[size_t(i)]->transform().position());
        EXPECT_EQ(course.checkpointMaterial->color(), course.checkpointColors[i == 6 ? 0 : 1]);
        EXPECT_EQ(w.sim().arrowFollowScript->target.get(), &p[size_t(i)]->transform());
        w.RunIntoCheckpoint();
        EXPECT_EQ(course.curRaceProgress, i + 1);
    }
    EXPECT_FALSE(w.sim().isRacing);
    EXPECT_EQ(w.ExperienceText(), "+250 EXP Ash bested in a race!");
    EXPECT_EQ(w.sim().twoDimensionAudioSource->oneShots().back().clip, "race_won");
    w.ExpectCourseCleared();
    const std::vector<std::string> sounds = w.CourseSounds();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "race_checkpoint"), 6)
        << "a sound for each checkpoint before the last";
    // Ash stops where it is and idles.
    EXPECT_FALSE(w.ash().isRacing);
    EXPECT_FALSE(w.racer().enabled());
    EXPECT_TRUE(w.ash().myIdleBehavior->enabled());
}

// On the default course from the spawn point: Ash runs the seven waypoints of the spawn loop.
TEST(RacesTest, AshAtItsLastWaypointFirstMakesThePlayersFinishALoss) {
    RaceWorld w;
    w.sim().RaceMate();
    ASSERT_EQ(w.course().curTrack.size(), 7u);
    w.Advance(60);
    ASSERT_TRUE(w.racer().HasFinished()) << "Ash ran the whole track";
    EXPECT_FALSE(w.racer().isRacing);
    EXPECT_TRUE(w.ash().GetFinishStatus());
    EXPECT_TRUE(w.sim().isRacing) << "the race is the player's to end";
    for (int i = 0; i < 7; ++i) w.RunIntoCheckpoint();
    EXPECT_FALSE(w.sim().isRacing);
    EXPECT_EQ(w.ExperienceText(), "+50 EXP Ash was faster!");
    EXPECT_EQ(w.sim().twoDimensionAudioSource->oneShots().back().clip, "race_lost");
}

TEST(RacesTest, AshRunsAtItsDrawnSpeedAndJumpsAtAJumpTrigger) {
    RaceWorld w;
    w.Track(7, 30);
    w.sim().RaceMate();
    w.Advance(3.05f);
    ASSERT_EQ(w.racer().normalSpeed, 7);
    w.world.random().ScriptOne(0.25f);  // a draw of 0.95 of the normal speed
    w.racer().StartRace();
    EXPECT_FLOAT_EQ(w.racer().appliedSpeed, 6.65f);
    pl::Rigidbody& body = *w.racer().myRigidbody;
    body.SetVelocity({3, -4, 1});
    w.racer().FixedUpdate();
    EXPECT_EQ(body.velocity(), w.ash().transform().forward() * 6.65f)
        << "the whole velocity, falling speed included";

    pl::GameObject& jump = w.world.CreateObject("Jump");
    jump.SetTag("JumpCollider");
    pl::BoxCollider& trigger = jump.AddComponent<pl::BoxCollider>();
    w.world.Frame(0.02f);
    EXPECT_LT(std::abs(body.velocity().y), 0.5f);
    w.racer().OnTriggerEnter(trigger);
    w.world.Frame(0.02f);
    EXPECT_GT(body.velocity().y, 2) << "up, on top of the run's velocity";
}

TEST(RacesTest, ARaceEndedEarlyIsLostAndLeavesNothingOfItself) {
    struct Case {
        const char* how;
        float after;  // seconds after the press
    };
    for (const Case& c : {Case{"locking on", 5}, Case{"locking on during the countdown", 1.5f},
                          Case{"a reset", 5}, Case{"the time limit", 180}}) {
        SCOPED_TRACE(c.how);
        RaceWorld w;
        w.Track(7, 30);
        w.sim().RaceMate();
        const std::string how = c.how;
        if (how == "the time limit") {
            w.Advance(179.5f, 0.05f);
            EXPECT_TRUE(w.sim().isRacing);
            w.Advance(0.6f);
        } else {
            w.Advance(c.after);
            if (how == "a reset")
                w.sim().ResetGame();
            else
                w.sim().LockedOnToEnemy(true);
        }
        EXPECT_FALSE(w.sim().isRacing);
        EXPECT_EQ(w.ExperienceText(), "+50 EXP Ash was faster!");
        EXPECT_FALSE(w.ash().isRacing);
        // Nothing of the race comes back later: no green, no checkpoint, no racing Ash.
        w.Advance(4);
        w.ExpectCourseCleared();
        EXPECT_FALSE(w.racer().enabled());
        EXPECT_FALSE(w.ash().isRacing);
    }
}

TEST(RacesTest, ARaceBegun100sAfterAnotherOutlivesTheFirstsLimit) {
    RaceWorld w;
    w.Track(7, 30);
    w.sim().RaceMate();
    w.Advance(3.05f);
    for (int i = 0; i < 7; ++i) w.RunIntoCheckpoint();
    ASSERT_EQ(w.ExperienceText(), "+250 EXP Ash bested in a race!");
    w.Advance(100 - 3.2f, 0.05f);
    w.Track(7, 30);
    w.sim().RaceMate();
    ASSERT_TRUE(w.sim().isRacing);
    w.Advance(90, 0.05f);  // 190 s after the first began
    EXPECT_TRUE(w.sim().isRacing);
    w.Advance(91, 0.05f);
    EXPECT_FALSE(w.sim().isRacing);
    EXPECT_EQ(w.ExperienceText(), "+50 EXP Ash was faster!");
}

TEST(RacesTest, ARaceStartsOnlyWhenNoneRunsOnACourseWithWaypoints) {
    RaceWorld w;
    w.Track(7, 30);
    w.sim().RaceMate();
    ASSERT_TRUE(w.sim().isRacing);
    const std::vector<pl::Transform*> first = w.TrackNow();
    // A second press, a bond race and a tap on Ash change nothing while it runs.
    w.sim().mateHoveScaleScript->transform().SetLocalScale({0, 0, 1});
    w.sim().DisplayMateHoverActions(&w.ash().gameObject());
    w.Frames(20);
    EXPECT_LT(w.sim().mateHoveScaleScript->transform().localScale().x, 0.5f) << "no hover over a racer";
    w.sim().RaceMate();
    w.sim().RaceEnemy();
    EXPECT_TRUE(w.sim().isRacingMate);
    EXPECT_EQ(w.TrackNow(), first);
    w.sim().RaceFinished(true);

    // A course without waypoints starts nothing, and a race never hangs on it.
    w.course().allRaceWaypoints.clear();
    w.sim().RaceMate();
    EXPECT_FALSE(w.sim().isRacing);
}

TEST(RacesTest, AnOpponentGoneAtTheEndHearsNothingAndTheCourseStillClears) {
    RaceWorld w;
    w.Track(7, 30);
    w.sim().RaceMate();
    w.Advance(3.05f);
    const std::string before = w.ExperienceText();
    w.world.Destroy(w.ash().gameObject());
    w.Frames(1);
    for (int i = 0; i < 7; ++i) w.RunIntoCheckpoint();
    EXPECT_FALSE(w.sim().isRacing);
    EXPECT_EQ(w.ExperienceText(), before);
    w.ExpectCourseCleared();
}

// The designers' course as the default world has it: every waypoint just over the ground,
// each trail leading somewhere on the course, and the zones' waypoints from their first index on.
TEST(RacesTest, TheDefaultCourseLiesOnTheGroundInZoneOrder) {
    RaceWorld w;
    const auto& all = w.course().allRaceWaypoints;
    ASSERT_EQ(all.size(), 207u);
    pl::Terrain& terrain = w.Get<pl::Terrain>("World/Terrain");
    for (size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(all[i]);
        const pl::Vector3 at = all[i]->transform().position();
        EXPECT_NEAR(at.y - terrain.SampleWorldHeight(at), 0.25f, 0.05f);
        EXPECT_FALSE(all[i]->connectedWaypoints.empty()) << "a trail that ends cuts a race short";
        for (const auto& next : all[i]->connectedWaypoints)
            EXPECT_NE(std::find(all.begin(), all.end(), next), all.end());
        if (i >= 177) {
            EXPECT_GT(at.x, 50) << "snowfields";
        } else if (i >= 117) {
            EXPECT_LT(at.x, -80) << "canyons";
        } else if (i >= 82) {
            EXPECT_GT(at.x, 0) << "east meadows";
        }
    }
    // Every start makes a full track of seven.
    for (size_t i = 0; i < all.size(); i += 13) {
        w.course().GetClosestRacetrack(*all[i]);
        EXPECT_EQ(w.course().curTrack.size(), 7u) << i;
    }
}

}  // namespace
