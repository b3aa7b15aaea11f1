// The manager's camera shots in the default world: the fly-around of a point and the boss's
// introduction, each with the follow camera off, the HUD hidden and the letterbox bars in until the
// shot ends.
#include <gtest/gtest.h>

#include "platform/media/audio_source.h"
#include "platform/ui/spline_path.h"
#include "player/look_at_followers.h"
#include "player/player_controller.h"
#include "player/sim_cinematics.h"
#include "player/touch_follow_camera.h"
#include "tests/core/sim_test_world.h"

namespace {

// Loads the full world scene, lets it settle, then starts a shot and steps through it, reading the
// camera, HUD, follow camera and letterbox bars. A shot takes the camera over and must give it
// back: what it switches off at the start has to be on again at the end. The timings are
// cumulative, so each advance in a test counts from where the last one stopped. The bars slide on
// past the shot's end and get a second of their own.
class CinematicsTest : public ::testing::Test {
protected:
    simtest::SimWorld w{std::string(PACKLIFE_ASSETS_DIR) + "/scenes/world.json"};
    void SetUp() override { w.StartAndSettle(); }
    pl::Transform& Camera() { return w.world.Find("MainCamera")->transform(); }
    bool HudShown() { return w.world.Find("UI/Hud")->activeSelf(); }
    bool FollowOn() { return w.Get<TouchFollowCamera>("MainCamera").enabled(); }
    pl::Vector3 Bar(const char* name) {
        return w.world.Find(std::string("UI/CinematicBars/") + name)->transform().localPosition();
    }
};

TEST_F(CinematicsTest, TheFlyAroundCirclesThePointWithTheFollowCameraOffAndTheHudHiddenUntilItEnds) {
    ASSERT_TRUE(HudShown());
    ASSERT_TRUE(FollowOn());
    w.sim().CameraCinematicsOnPoint({0, 0, 0}, 5, 5);
    w.Frames(1);
    // One frame has already moved the camera along its path, hence the loose tolerance.
    EXPECT_NEAR((Camera().position() - pl::Vector3(0, 5, 10)).magnitude(), 0, 0.2f) << "starts at (0, 5, 10)";
    const pl::Vector3 toPoint = (pl::Vector3{0, 0, 0} - Camera().position()).normalized();
    EXPECT_NEAR(pl::Vector3::Dot(Camera().forward(), toPoint), 1, 1e-4f) << "it looks at the point";
    EXPECT_FALSE(HudShown());
    EXPECT_FALSE(FollowOn());
    EXPECT_FALSE(w.sim().curPlayer->canMove) << "the player holds still";
    w.Advance(2);
    EXPECT_NEAR(Bar("Top").y, -90, 1e-3f) << "the bars are in";
    EXPECT_NEAR(Bar("Bottom").y, 90, 1e-3f);
    // Frame by frame to the shot's end: its last camera place before the HUD comes back.
    pl::Vector3 last = Camera().position();
    int frames = 0;
    // The cap of 400 frames ends the loop if the HUD stays hidden, and the frame count below then
    // fails.
    for (; !HudShown() && frames < 400; ++frames) {
        // Saved before each step, because in the frame that shows the HUD again the follow camera
        // is back on and may move the camera.
        last = Camera().position();
        w.Frames(1);
    }
    // About 2 of the 5 seconds have passed before the loop, which leaves 3 s, or 180 frames at 60
    // a second.
    EXPECT_NEAR(frames, 3 * 60, 2) << "the HUD comes back with FinishCameraTween after 5 s";
    // Within one frame of travel (the path ends at 8.5 m/s).
    EXPECT_NEAR((last - pl::Vector3(-10, 5, 0)).magnitude(), 0, 0.15f) << "ends at (-10, 5, 0)";
    EXPECT_TRUE(FollowOn());
    EXPECT_TRUE(w.sim().curPlayer->canMove);
    w.Advance(1);
    EXPECT_NEAR(Bar("Top").y, 0, 1e-3f) << "and out again";
}

TEST_F(CinematicsTest, ABossIntroLooksAtThePlayerForATenthThenAtTheBossAndSwapsTheMusic) {
    SimManager& s = w.sim();
    pl::AudioSource* approach = s.BossTrack(SimBossFights::approachTrack);
    pl::AudioSource* intro = s.BossTrack(SimBossFights::introTrack);
    ASSERT_TRUE(approach && intro);
    // The approach track is started at full volume so that there is something to fade out.
    approach->SetVolume(1);
    approach->Play();
    pl::GameObject& boss = w.world.CreateObject("IntroBoss");
    boss.transform().SetPosition({0, 0, -30});
    auto& path = w.world.CreateObject("IntroPath").AddComponent<pl::SplinePath>();
    // The last point is where the camera must be when the shot ends.
    path.points = {{0, 6, 20}, {10, 6, 5}, {0, 6, -5}};
    TweenLookAt& look = w.Get<TweenLookAt>("MainCamera");
    ASSERT_EQ(s.cameraTweenLookScript.get(), &look) << "taken from the main camera at start";

    s.CameraBossCinematics(&path, 10, &boss);
    w.Frames(1);
    EXPECT_TRUE(look.enabled());
    EXPECT_EQ(look.target.get(), &s.curPlayer->transform());
    EXPECT_FLOAT_EQ(look.verticalOffset, 1);
    EXPECT_FALSE(FollowOn());
    EXPECT_FALSE(HudShown());
    // With the first frame this is just under 1 s, a tenth of the 10 s shot, so the look must not
    // have switched yet.
    w.Advance(0.9f);
    EXPECT_EQ(look.target.get(), &s.curPlayer->transform()) << "the first second looks at the player";
    EXPECT_TRUE(intro->isPlaying());
    // Now about 1.1 s in, past the tenth, so the look has moved on to the boss.
    w.Advance(0.2f);
    EXPECT_EQ(look.target.get(), &boss.transform());
    w.Advance(1);
    // Fades go by the frame: 0.01 a frame for a fade time of 1, the rise 0.01 a frame at speed 1.
    EXPECT_FALSE(approach->isPlaying()) << "the approach track faded out";
    // At 0.01 a frame the rise takes 100 frames, and about 127 have run by now. The tolerance
    // allows for one step short of full.
    EXPECT_NEAR(intro->volume(), 1, 0.011f) << "the intro track rose to 1";
    // Brings the shot to about 9.9 s, just before its end, so the camera is still on the spline
    // and the bars are still in.
    w.Advance(7.8f);
    EXPECT_NEAR((Camera().position() - pl::Vector3(0, 6, -5)).magnitude(), 0, 0.3f) << "the spline's end";
    EXPECT_NEAR(Bar("Top").y, -90, 1e-3f);
    // Crosses the 10 s mark, where the camera is handed back.
    w.Advance(0.2f);
    EXPECT_FALSE(look.enabled());
    EXPECT_TRUE(FollowOn());
    EXPECT_TRUE(HudShown());
    w.Advance(1);
    EXPECT_NEAR(Bar("Bottom").y, 0, 1e-3f) << "EndCinematicCut takes the bars out";
}

TEST_F(CinematicsTest, TheatreModeRunsTheBarsForwardAndBack) {
    w.sim().TheaterMode(true);
    w.Advance(1);
    EXPECT_NEAR(Bar("Top").y, -90, 1e-3f);
    // No camera shot runs here; the same call that closes a shot also takes the bars out after
    // theatre mode.
    w.sim().EndCinematicCut();
    w.Advance(1);
    EXPECT_NEAR(Bar("Top").y, 0, 1e-3f);
    EXPECT_TRUE(HudShown());
}

}  // namespace
