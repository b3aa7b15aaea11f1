// The tween service: replacement of object-bound tweens against side-by-side value tweens, loops and
// ping-pong with their completion calls, reverse play, delays, real time, cancelling, and spline paths.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/world.h"
#include "platform/ui/spline_path.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween_system.h"
#include "tests/platform/ui/ui_test_support.h"
#include "tests/support/test_world.h"

namespace {

// Frames of 1/64 s: their sums are exact in binary, so "after one second" is exact too.
constexpr float kDt = 1.0f / 64;

struct TweenTest : ::testing::Test {
    pltest::TestWorld tw;
    pl::World& w = tw.world;
    pl::TweenSystem& tweens = w.Service<pl::TweenSystem>();
    pl::GameObject& go = w.CreateObject("Mover");
    void Seconds(float s) { tw.Frames(static_cast<int>(std::lround(s / kDt)), kDt); }
};

TEST_F(TweenTest, ANewTweenOfTheSamePropertyReplacesTheRunningOne) {
    int firstDone = 0, secondDone = 0, scaleDone = 0;
    tweens.Move(go, {10, 0, 0}, 1).OnComplete([&] { ++firstDone; });
    Seconds(0.5f);
    EXPECT_NEAR(go.transform().position().x, 5, 1e-3f);
    // The second move starts from where the first left the object; the scale runs beside both.
    auto second = tweens.MoveLocal(go, {0, 4, 0}, 1).OnComplete([&] { ++secondDone; });
    tweens.Scale(go, {2, 2, 2}, 1).OnComplete([&] { ++scaleDone; });
    Seconds(0.5f);
    EXPECT_NEAR(go.transform().position().x, 2.5f, 1e-3f);
    EXPECT_NEAR(go.transform().position().y, 2, 1e-3f);
    Seconds(1);
    EXPECT_EQ(firstDone, 0);  // replaced tweens never complete
    EXPECT_EQ(secondDone, 1);
    EXPECT_EQ(scaleDone, 1);
    EXPECT_EQ(go.transform().position(), (pl::Vector3{0, 4, 0}));
    EXPECT_EQ(go.transform().localScale(), (pl::Vector3{2, 2, 2}));
    EXPECT_FALSE(second.isRunning());
    EXPECT_EQ(tweens.runningCount(), 0);
}

TEST_F(TweenTest, ValueTweensRunSideBySideInStartOrder) {
    std::vector<std::string> order;
    float shared = 0;
    auto& owner = go.AddComponent<uitest::Receiver>();
    tweens.Value(owner, 0, 10, 1, [&](float v) {
        order.push_back("a");
        shared = v;
    });
    tweens.Value(owner, 100, 200, 1, [&](float v) {
        order.push_back("b");
        shared = v;
    });
    tw.Frames(2, kDt);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "a", "b"}));
    EXPECT_FLOAT_EQ(shared, 100 + 100 * 2 * kDt);  // the later start applies last
    Seconds(1);
    EXPECT_FLOAT_EQ(shared, 200);
    EXPECT_EQ(tweens.runningCount(), 0);
}

TEST_F(TweenTest, PingPongAndLoopsCompleteAfterTheirCycles) {
    float v = -1;
    int done = 0;
    tweens.Value(go, 0, 1, 1, [&](float x) { v = x; }).SetLoop(pl::LoopStyle::PingPong, 2).OnComplete([&] {
        ++done;
    });
    Seconds(0.5f);
    EXPECT_NEAR(v, 0.5f, 1e-3f);
    Seconds(1);  // 1.5 s: on the way back
    EXPECT_NEAR(v, 0.5f, 1e-3f);
    Seconds(1.5f);  // 3 s: the second cycle's turn
    EXPECT_NEAR(v, 1, 1e-3f);
    EXPECT_EQ(done, 0);
    Seconds(1);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(v, 0, 1e-3f);  // a ping-pong ends where it started
    Seconds(1);
    EXPECT_EQ(done, 1);

    // A loop wraps; one without a count never completes.
    float u = -1;
    auto forever = tweens.Value(go, 0, 1, 1, [&](float x) { u = x; }).SetLoop(pl::LoopStyle::Loop);
    Seconds(2.25f);
    EXPECT_NEAR(u, 0.25f, 1e-3f);
    EXPECT_TRUE(forever.isRunning());
    tweens.Cancel(go);
    EXPECT_FALSE(forever.isRunning());
}

TEST_F(TweenTest, PlayBackwardReturnsAndResetGoesBackToTheStart) {
    int done = 0;
    auto t = tweens.Move(go, {10, 0, 0}, 1).OnComplete([&] { ++done; });
    Seconds(0.5f);
    t.PlayBackward();
    EXPECT_FALSE(t.isForward());
    Seconds(0.25f);
    EXPECT_NEAR(go.transform().position().x, 2.5f, 1e-3f);
    Seconds(0.25f);
    EXPECT_NEAR(go.transform().position().x, 0, 1e-3f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(t.isRunning());

    // A finished tween plays again from where it stands; a reset shows the start at once.
    t.PlayForward();
    Seconds(1);
    EXPECT_NEAR(go.transform().position().x, 10, 1e-3f);
    EXPECT_EQ(done, 2);
    t.ResetToBeginning();
    EXPECT_NEAR(go.transform().position().x, 0, 1e-3f);
}

TEST_F(TweenTest, DelaysScaledAndRealTime) {
    go.transform().SetPosition({1, 0, 0});
    auto delayed = tweens.Move(go, {3, 0, 0}, 1).SetDelay(1);
    Seconds(0.5f);
    go.transform().SetPosition({2, 0, 0});  // moved during the delay: the tween starts from here
    Seconds(1);
    EXPECT_NEAR(go.transform().position().x, 2.5f, 1e-3f);

    // Slow motion holds scaled tweens; real-time ones go on.
    w.time().timeScale = 0;
    float scaled = 0, real = 0;
    auto& other = w.CreateObject("Other");
    tweens.Value(other, 0, 1, 1, [&](float v) { scaled = v; });
    tweens.Value(other, 0, 1, 1, [&](float v) { real = v; }).SetRealTime();
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(scaled, 0);
    EXPECT_NEAR(real, 0.5f, 1e-3f);
    EXPECT_NEAR(go.transform().position().x, 2.5f, 1e-3f);
}

TEST_F(TweenTest, CancellingByOwnerAndDroppingWhatIsDestroyed) {
    auto& a = go.AddComponent<uitest::Receiver>();
    auto& b = w.CreateObject("B").AddComponent<uitest::Receiver>();
    int calls = 0;
    tweens.Value(a, 0, 1, 1, [&](float) { ++calls; });
    auto bt = tweens.Value(b, 0, 1, 1, [&](float) { ++calls; });
    auto spin = tweens.RotateAround(go, pl::Vector3::up(), 720, 1).SetOwner(b);
    tweens.Cancel(a);  // a's own tweens only
    EXPECT_TRUE(bt.isRunning());
    EXPECT_TRUE(spin.isRunning());
    tweens.Cancel(b);  // b's tweens, including the one registered to it
    EXPECT_FALSE(spin.isRunning());
    tw.Frames(1, kDt);
    EXPECT_EQ(calls, 0);

    // The object's tweens and its components' go with Cancel(object); a destroyed owner drops its
    // tween without the completion call.
    int done = 0;
    tweens.Value(a, 0, 1, 1, [](float) {}).OnComplete([&] { ++done; });
    tweens.Scale(go, {3, 3, 3}, 1);
    EXPECT_TRUE(tweens.IsTweening(go));
    tweens.Cancel(go);
    EXPECT_FALSE(tweens.IsTweening(go));
    tweens.Value(b, 0, 1, 1, [](float) {}).OnComplete([&] { ++done; });
    w.Destroy(b.gameObject());
    Seconds(2);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(tweens.runningCount(), 0);

    // Completion by name.
    tweens.Value(a, 0, 1, 0.1f, [](float) {}).OnCompleteCall(a, "Clicked");
    Seconds(0.2f);
    EXPECT_EQ(a.calls, (std::vector<std::string>{"Clicked"}));
    EXPECT_THROW(tweens.Value(a, 0, 1, 1, [](float) {}).OnCompleteCall(a, "Nope"), pl::EngineError);
}

TEST_F(TweenTest, RotationsAlphaAndColourOnWidgets) {
    tweens.RotateAround(go, pl::Vector3::up(), 720, 2);
    Seconds(0.25f);
    EXPECT_NEAR(go.transform().eulerAngles().y, 90, 1e-2f);
    Seconds(1.75f);
    EXPECT_NEAR(pl::Quaternion::Angle(go.transform().rotation(), pl::Quaternion::identity()), 0, 0.1f);

    auto& sprite = w.CreateObject("Icon").AddComponent<pl::Sprite>();
    tweens.Alpha(sprite, 0.2f, 1).SetEase(pl::Ease::InOutQuad);
    tweens.ColorTo(sprite, {1, 0, 0, 1}, 1);  // another property: both run
    Seconds(0.5f);
    EXPECT_NEAR(sprite.color.g, 0.5f, 1e-3f);
    Seconds(0.5f);
    EXPECT_NEAR(sprite.color.g, 0, 1e-3f);
}

TEST(TweenEaseTest, CurvesRunFromStartToEnd) {
    for (pl::Ease e :
         {pl::Ease::Linear, pl::Ease::InSine, pl::Ease::OutSine, pl::Ease::InOutSine, pl::Ease::InQuad,
          pl::Ease::OutQuad, pl::Ease::InOutQuad, pl::Ease::InCubic, pl::Ease::OutCubic, pl::Ease::InOutCubic,
          pl::Ease::InBounce, pl::Ease::OutBounce, pl::Ease::InOutBounce}) {
        EXPECT_NEAR(pl::EaseValue(e, 0), 0, 1e-5f) << static_cast<int>(e);
        EXPECT_NEAR(pl::EaseValue(e, 1), 1, 1e-5f) << static_cast<int>(e);
    }
    for (pl::Ease e : {pl::Ease::InOutSine, pl::Ease::InOutQuad, pl::Ease::InOutCubic, pl::Ease::InOutBounce})
        EXPECT_NEAR(pl::EaseValue(e, 0.5f), 0.5f, 1e-5f) << static_cast<int>(e);
    EXPECT_LT(pl::EaseValue(pl::Ease::InQuad, 0.3f), 0.3f);
    EXPECT_GT(pl::EaseValue(pl::Ease::OutSine, 0.3f), 0.3f);
    // A shake swings out and back and ends where it began.
    EXPECT_NEAR(pl::EaseValue(pl::Ease::Shake, 0.25f), 1, 1e-5f);
    EXPECT_NEAR(pl::EaseValue(pl::Ease::Shake, 0.75f), -1, 1e-5f);
    EXPECT_FLOAT_EQ(pl::EaseValue(pl::Ease::Shake, 1), 0);
}

TEST_F(TweenTest, SplinePathsRunThroughTheirAnchors) {
    auto& pathGo = w.CreateObject("Trail");
    auto& path = pathGo.AddComponent<pl::SplinePath>();
    for (float x : {0.0f, 10.0f, 20.0f, 30.0f})
        w.CreateObject("P", &pathGo).transform().SetPosition({x, 0, 0});
    EXPECT_NEAR(path.Length(), 30, 1e-2f);
    pl::Vector3 tangent;
    const pl::Vector3 mid = path.Evaluate(0.5f, &tangent);
    EXPECT_NEAR(mid.x, 15, 1e-2f);
    EXPECT_NEAR(tangent.x, 1, 1e-3f);
    EXPECT_EQ(path.PointAt(0), (pl::Vector3{0, 0, 0}));
    EXPECT_NEAR(path.PointAt(1).x, 30, 1e-4f);

    // Bent: every anchor stays on the curve.
    path.SetAnchorPosition(1, {10, 5, 0});
    bool passes = false;
    for (int i = 0; i <= 1000; ++i)
        passes =
            passes || pl::Vector3::Distance(path.PointAt(static_cast<float>(i) / 1000), {10, 5, 0}) < 0.05f;
    EXPECT_TRUE(passes);

    // An object travels it facing along it; moving the last anchor mid-way moves the end.
    auto& scent = w.CreateObject("Scent");
    int done = 0;
    tweens.MoveSpline(scent, path, 2, true).SetEase(pl::Ease::InOutSine).OnComplete([&] { ++done; });
    Seconds(1);
    EXPECT_GT(scent.transform().forward().x, 0.5f);
    path.SetAnchorPosition(3, {40, 0, 0});
    Seconds(1);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(scent.transform().position().x, 40, 1e-3f);

    // A two-anchor path is a straight line; a path of points moves with its object.
    auto& line = w.CreateObject("Line").AddComponent<pl::SplinePath>();
    line.points = {{0, 0, 0}, {0, 0, 8}};
    line.transform().SetPosition({1, 0, 0});
    EXPECT_NEAR(line.PointAt(0.25f).z, 2, 1e-3f);
    EXPECT_NEAR(line.PointAt(0.25f).x, 1, 1e-4f);

    // A Bézier fly-around ends on its last point.
    tweens.MoveBezier(scent, {0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}, 1);
    Seconds(0.5f);
    EXPECT_NEAR(scent.transform().position().y, 7.5f, 1e-3f);
    Seconds(0.5f);
    EXPECT_NEAR(scent.transform().position().x, 10, 1e-3f);
}

}  // namespace
