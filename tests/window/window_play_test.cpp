// The window itself, on a display (CTest gives it a virtual one): `packlife play` with a script and a
// screenshot, checked by probing pixels where the scene puts things, not against a stored picture;
// a scripted key press moving the on-screen stick as a finger does; the window's own events reaching
// the input; and the default world drawn through its camera with the HUD on top.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "app/play/play_session.h"
#include "app/play_command.h"
#include "platform/media/camera.h"
#include "platform/ui/widget.h"
#include "platform/window/desktop_controls.h"
#include "platform/window/game_window.h"
#include "platform/window/image.h"
#include "tests/platform/store/store_test_util.h"
#include "tests/window/window_test_world.h"

namespace {

using windowtest::Fixture;

int Brightness(pl::Rgb c) {
    return c.r + c.g + c.b;
}
bool Reddish(pl::Rgb c) {
    return c.r > 120 && c.r > 2 * c.g && c.r > 2 * c.b;
}
bool Greenish(pl::Rgb c) {
    return c.g > c.r + 15 && c.g > c.b + 15;
}
bool Skyish(pl::Rgb c) {
    return c.b > c.r + 30 && c.b >= c.g;
}

template <class Pred>
int CountIn(const pl::Image& img, const pl::ScreenRect& r, Pred pred) {
    int n = 0;
    for (int y = static_cast<int>(r.min.y) + 1; y < static_cast<int>(r.max.y) - 1; ++y)
        for (int x = static_cast<int>(r.min.x) + 1; x < static_cast<int>(r.max.x) - 1; ++x)
            n += pred(img.AtFromBottom(x, y));
    return n;
}

struct WindowPlayTest : ::testing::Test {
    pl_test::TempDir dir;

    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (CTest runs this under Xvfb)";
        std::string error;
        if (!pl::GameWindow::Open({}, error)) GTEST_SKIP() << error;
    }
    std::string Script(const std::string& name, const std::string& text) {
        pl_test::WriteBytes(dir.File(name), text);
        return dir.File(name);
    }
    // `packlife play` on the fixture at 640 x 360, as a player would type it.
    int Play(const std::string& script, const std::string& shot, std::string& out) {
        std::ostringstream o, e;
        const int status =
            PlayCommand({"--scene", Fixture("window_scene.json"), "--layout", Fixture("window_layout.json"),
                         "--script", script, "--screenshot", shot, "--store", dir.File("save.db"), "--seed",
                         "3", "--width", "640", "--height", "360", "--quiet"},
                        o, e);
        out = o.str();
        EXPECT_EQ(status, 0) << e.str();
        return status;
    }
    // `packlife play` on the default world from a fresh save, with a look at the last frame.
    int PlayDefault(std::vector<std::string> args, const std::string& name, const PlayInspector& inspect) {
        for (const std::string& a :
             {std::string("--screenshot"), dir.File(name + ".png"), std::string("--store"),
              dir.File(name + ".db"), std::string("--seed"), std::string("5"), std::string("--quiet")})
            args.push_back(a);
        PlayOptions o;
        EXPECT_FALSE(ParsePlayOptions(args, o));
        std::ostringstream out, err;
        const int status = PlaySession(o, out, err, inspect);
        EXPECT_EQ(status, 0) << err.str();
        return status;
    }
    pl::Image Read(const std::string& path) {
        pl::Image img;
        std::string error;
        EXPECT_TRUE(pl::Image::ReadPng(path, img, error)) << error;
        return img;
    }
};

TEST_F(WindowPlayTest, AScreenshotShowsSkyGroundTheBeaconAndTheHud) {
    std::string out;
    ASSERT_EQ(Play(Script("look.txt", "wait 0.5\n"), dir.File("look.png"), out), 0);
    const pl::Image img = Read(dir.File("look.png"));
    ASSERT_EQ(img.width(), 640);
    ASSERT_EQ(img.height(), 360);
    EXPECT_NE(out.find("window 640x360"), std::string::npos) << out;

    // Where the headless world puts things on the same screen.
    windowtest::WindowWorld w;
    auto at = [&img](pl::Vector2 p) {
        return img.AtFromBottom(static_cast<int>(p.x), static_cast<int>(p.y));
    };

    EXPECT_TRUE(Skyish(img.AtFromBottom(200, 355)));
    EXPECT_TRUE(Skyish(img.AtFromBottom(480, 350)));
    EXPECT_TRUE(Greenish(img.AtFromBottom(320, 15)));  // the grass below the horizon
    EXPECT_TRUE(Greenish(img.AtFromBottom(450, 60)));
    EXPECT_TRUE(Reddish(img.AtFromBottom(320, 180)));  // the beacon where the camera looks

    // The meter is half full: red on the left of its bar, the dark backing on the right.
    const pl::ScreenRect meter = w.Get<pl::Widget>("UI/Hud/Meters/Health").screenRect();
    const pl::Rgb full = at({meter.min.x + 10, meter.center().y}),
                  empty = at({meter.max.x - 10, meter.center().y});
    EXPECT_TRUE(Reddish(full));
    EXPECT_FALSE(Reddish(empty));
    EXPECT_LT(Brightness(empty), Brightness(img.AtFromBottom(200, 355)));
    // The action buttons in their swatches (above their captions); the hidden one's place shows the
    // ground.
    auto top = [&](const std::string& path) {
        return w.Get<pl::Widget>(path).screenRect().max -
               pl::Vector2{w.Get<pl::Widget>(path).screenRect().size().x * 0.5f, 4};
    };
    const pl::Rgb first = at(top("UI/Hud/Actions/First")), second = at(top("UI/Hud/Actions/Second"));
    EXPECT_GT(first.r, first.b + 60);
    EXPECT_GT(second.b, second.r + 60);
    // The label's white text somewhere in its box.
    const pl::ScreenRect label = w.Get<pl::Widget>("UI/Hud/Status").screenRect();
    int bright = 0;
    for (int y = static_cast<int>(label.min.y); y < static_cast<int>(label.max.y); ++y)
        for (int x = static_cast<int>(label.min.x); x < static_cast<int>(label.max.x); ++x)
            bright += Brightness(img.AtFromBottom(x, y)) > 600;
    EXPECT_GT(bright, 10);
}

TEST_F(WindowPlayTest, AScriptedKeyPressMovesTheStickAsAFingerDoes) {
    std::string byKey, byFinger, idle;
    const std::string dump = "dump field UI/Hud/Joystick UIJoystick position\n";
    ASSERT_EQ(Play(Script("key.txt", "wait 0.5\nkey down d\nframes 3\n" + dump +
                                         "expect UI/Hud/Joystick UIJoystick position [40, 0]\n"),
                   dir.File("key.png"), byKey),
              0);
    // The same from a finger on the stick's centre (120, 120), dragged right.
    ASSERT_EQ(
        Play(Script("finger.txt", "wait 0.5\ntouch down 5 120 120\ntouch move 5 200 120\nframes 3\n" + dump),
             dir.File("finger.png"), byFinger),
        0);
    ASSERT_EQ(Play(Script("idle.txt", "wait 0.5\nframes 3\n" + dump), dir.File("idle.png"), idle), 0);
    auto firstLine = [](const std::string& s) { return s.substr(0, s.find('\n')); };
    EXPECT_EQ(firstLine(byKey), firstLine(byFinger));
    EXPECT_NE(firstLine(byKey), firstLine(idle));

    // On screen the knob sits its radius right of the ring's centre.
    const pl::Image key = Read(dir.File("key.png")), rest = Read(dir.File("idle.png"));
    EXPECT_GT(Brightness(key.AtFromBottom(160, 120)), Brightness(rest.AtFromBottom(160, 120)) + 60);
    EXPECT_GT(Brightness(rest.AtFromBottom(120, 120)), Brightness(key.AtFromBottom(120, 120)));
}

TEST_F(WindowPlayTest, TheWindowsEventsReachTheInputInItsPixels) {
    windowtest::WindowWorld w;
    pl::DesktopControls controls(w.world, w.layout);
    std::string error;
    auto window = pl::GameWindow::Open({"test", 320, 200, false}, error);
    ASSERT_TRUE(window) << error;
    // What the display says about the new window (the pointer entering it) comes first.
    for (int i = 0; i < 5; ++i) {
        window->PollEvents(controls);
        SDL_Delay(20);
    }
    controls.ReleaseAll();
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_d;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&e);
    e = {};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 30;
    e.button.y = 50;
    SDL_PushEvent(&e);
    ASSERT_TRUE(window->PollEvents(controls));
    auto& in = w.world.Service<pl::Input>();
    EXPECT_TRUE(in.GetKey("d"));
    EXPECT_TRUE(in.GetKey("escape"));
    ASSERT_EQ(in.touchCount(), 1);
    // From the top left in the window to the bottom left in the input.
    EXPECT_EQ(in.GetTouch(0).position, (pl::Vector2{30, static_cast<float>(window->height() - 50)}));
    e = {};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    EXPECT_FALSE(window->PollEvents(controls));
}

TEST_F(WindowPlayTest, TheDefaultWorldShowsSkyGroundTheAnimalItsShadowAndCaptionedControls) {
    bool looked = false;
    const int status =
        PlayDefault({"--seconds", "1.5"}, "world", [&](pl::World& world, const pl::Image& img) {
            looked = true;
            const float w = static_cast<float>(img.width()), h = static_cast<float>(img.height());
            int sky = 0, ground = 0;
            for (int x = 0; x < img.width(); x += 16) {
                sky += Skyish(img.At(x, 2));
                ground += Greenish(img.AtFromBottom(x, static_cast<int>(h * 0.03f)));
            }
            EXPECT_GT(sky, img.width() / 16 / 2);
            EXPECT_GT(ground, img.width() / 16 / 3);

            // The spider's body, where the camera sees it, in its coat's brown and not the grass's green.
            pl::Camera* cam = pl::Camera::main(world);
            ASSERT_NE(cam, nullptr);
            const pl::GameObject* model = world.Find("Player/ModelHolder/WolfSpider");
            ASSERT_NE(model, nullptr);
            const pl::Transform& t = model->transform();
            const pl::Vector3 body = cam->WorldToScreenPoint(t.TransformPoint({0, 0.3f, 0}));
            ASSERT_GT(body.z, 0);
            ASSERT_TRUE(body.x > 0 && body.x < w && body.y > 0 && body.y < h);
            const pl::Rgb c = img.AtFromBottom(static_cast<int>(body.x), static_cast<int>(body.y));
            EXPECT_GT(c.r, c.g) << int(c.r) << "," << int(c.g) << "," << int(c.b);

            // Its shadow: the grass round its feet is darker than the grass further out (what its body
            // and legs cover is brown, not grass, and left out).
            auto grassAt = [&](float x, float z, int& brightness) {
                const pl::Vector3 s = cam->WorldToScreenPoint(t.position() + pl::Vector3{x, 0, z});
                if (s.z <= 0 || s.x < 0 || s.y < 0 || s.x >= w || s.y >= h) return false;
                const pl::Rgb p = img.AtFromBottom(static_cast<int>(s.x), static_cast<int>(s.y));
                brightness = Brightness(p);
                return p.g > p.r && p.g > p.b;
            };
            int far = 0, farCount = 0;
            for (float a = 0; a < 6.28f; a += 0.3f) {
                int b = 0;
                if (grassAt(std::cos(a) * 2.5f, std::sin(a) * 2.5f, b)) far += b, ++farCount;
            }
            ASSERT_GT(farCount, 5);
            int near = 0, darker = 0;
            for (float x = -0.5f; x <= 0.5f; x += 0.05f)
                for (float z = -0.5f; z <= 0.5f; z += 0.05f) {
                    int b = 0;
                    if (x * x + z * z > 0.25f || !grassAt(x, z, b)) continue;
                    ++near;
                    darker += b * 10 < far / farCount * 8;
                }
            EXPECT_GT(near, 5);
            EXPECT_GT(darker * 2, near) << darker << " of " << near;

            // The meter shows its fill, and the Jump button its white caption inside it.
            const pl::ScreenRect meter =
                world.Find("UI/Hud/Meters/Health")->GetComponent<pl::Widget>()->screenRect();
            EXPECT_TRUE(Reddish(
                img.AtFromBottom(static_cast<int>(meter.min.x + 5), static_cast<int>(meter.center().y))));
            const pl::ScreenRect jump =
                world.Find("UI/Hud/Actions/Jump")->GetComponent<pl::Widget>()->screenRect();
            EXPECT_GT(CountIn(img, jump, [](pl::Rgb p) { return p.r > 220 && p.g > 220 && p.b > 220; }), 30);
            EXPECT_GT(CountIn(img, jump, [](pl::Rgb p) { return p.b > p.r + 60; }),
                      2000);  // its blue round it
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(looked);
}

TEST_F(WindowPlayTest, TheGameMenuReadsAsAPageOverTheWorld) {
    const std::string esc =
        Script("menu.txt", "wait 1\nkey down escape\nframes 2\nkey up escape\nframes 20\n");
    bool looked = false;
    const int status = PlayDefault({"--script", esc}, "menu", [&](pl::World& world, const pl::Image& img) {
        looked = true;
        ASSERT_TRUE(world.Find("UI/Menu/GameMenu")->activeInHierarchy());
        ASSERT_TRUE(world.Find("UI/Menu/Attributes")->activeInHierarchy());
        // Where the first page leaves room, the backdrop: dark and greyish blue, not grass or sky.
        const int h = img.height();
        for (float x : {0.08f, 0.3f}) {
            const pl::Rgb p = img.AtFromBottom(static_cast<int>(x * static_cast<float>(img.width())), h / 2);
            EXPECT_LT(Brightness(p), 200) << int(p.r) << "," << int(p.g) << "," << int(p.b);
            EXPECT_GE(p.b + 10, p.r);
            EXPECT_FALSE(Greenish(p));
        }
        // The page's own controls are drawn over it: the close button in its red.
        const pl::ScreenRect close =
            world.Find("UI/Menu/GameMenu/Close")->GetComponent<pl::Widget>()->screenRect();
        EXPECT_TRUE(
            Reddish(img.AtFromBottom(static_cast<int>(close.min.x + 3), static_cast<int>(close.min.y + 3))));
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(looked);
}

TEST_F(WindowPlayTest, TheHudKeepsItsCornersAtEverySize) {
    struct Size {
        const char* w;
        const char* h;
    };
    for (const Size& size : {Size{"800", "600"}, Size{"1920", "1080"}}) {
        SCOPED_TRACE(size.w);
        bool looked = false;
        const int status = PlayDefault(
            {"--seconds", "0.5", "--width", size.w, "--height", size.h}, std::string("size") + size.w,
            [&](pl::World& world, const pl::Image& img) {
                looked = true;
                ASSERT_EQ(img.width(), std::stoi(size.w));
                auto rect = [&](const char* path) {
                    return world.Find(path)->GetComponent<pl::Widget>()->screenRect();
                };
                auto at = [&](float x, float y) {
                    return img.AtFromBottom(static_cast<int>(x), static_cast<int>(y));
                };
                // The health meter's top-left corner and the attack button's bottom-right one, in their
                // colours, near the screen's own corners.
                const pl::ScreenRect health = rect("UI/Hud/Meters/Health"),
                                     attack = rect("UI/Hud/Actions/Attack");
                EXPECT_TRUE(Reddish(at(health.min.x + 2, health.max.y - 2)));
                EXPECT_TRUE(Reddish(at(attack.max.x - 2, attack.min.y + 2)));
                const float wide = static_cast<float>(img.width()), high = static_cast<float>(img.height());
                EXPECT_LT(health.min.x, wide * 0.02f);
                EXPECT_GT(health.max.y, high * 0.9f);
                EXPECT_GT(attack.max.x, wide * 0.9f);
                EXPECT_LT(attack.min.y, high * 0.15f);
                // Nothing of the HUD runs into anything else.
                const char* const paths[] = {"UI/Hud/Joystick",   "UI/Hud/Actions", "UI/Hud/Meters",
                                             "UI/Hud/MenuButton", "UI/Hud/Clock",   "UI/Hud/BossPowers"};
                for (size_t a = 0; a < std::size(paths); ++a)
                    for (size_t b = a + 1; b < std::size(paths); ++b)
                        EXPECT_TRUE(pl::ScreenRect::Intersect(rect(paths[a]), rect(paths[b])).empty())
                            << paths[a] << " " << paths[b];
            });
        EXPECT_EQ(status, 0);
        EXPECT_TRUE(looked);
    }
}

TEST_F(WindowPlayTest, BadFlagsAndAMissingLayoutAreRefused) {
    std::ostringstream out, err;
    EXPECT_EQ(PlayCommand({"--screenshot", dir.File("x.png")}, out, err), 2);
    EXPECT_NE(err.str().find("--screenshot needs --script or --seconds"), std::string::npos);
    EXPECT_EQ(PlayCommand({"--width", "10"}, out, err), 2);
    EXPECT_EQ(PlayCommand({"--seconds", "1", "--layout", dir.File("none.json"), "--store", dir.File("s.db")},
                          out, err),
              1);
    EXPECT_NE(err.str().find("none.json"), std::string::npos);
    EXPECT_EQ(PlayCommand({"--help"}, out, err), 0);
    EXPECT_NE(out.str().find("W A S D"), std::string::npos);
}

}  // namespace
