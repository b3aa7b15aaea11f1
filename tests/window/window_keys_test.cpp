// Every row of the README's key table, pressed in a real window (under Xvfb in CTest) on the default
// world: the window's own events go through DesktopControls into the game, frame by frame, as when a
// person plays.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "platform/script/script_recorder.h"
#include "platform/script/script_runner.h"
#include "platform/ui/button.h"
#include "platform/window/desktop_controls.h"
#include "platform/window/game_window.h"
#include "platform/window/window_layout.h"
#include "tests/player/locomotion_world.h"

namespace {

struct WindowPlayKeysTest : ::testing::Test {
    std::unique_ptr<playertest::LocomotionWorld> w;
    std::unique_ptr<pl::GameWindow> window;
    std::unique_ptr<pl::DesktopControls> controls;

    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (CTest runs this under Xvfb)";
        std::string error;
        window = pl::GameWindow::Open({"keys", 960, 540, false}, error);
        if (!window) GTEST_SKIP() << error;
        w = std::make_unique<playertest::LocomotionWorld>();
        controls = std::make_unique<pl::DesktopControls>(
            w->world, pl::WindowLayout::ReadFile(std::string(PACKLIFE_ASSETS_DIR) + "/window.json"));
        // The instructions a first run shows would sit over the world the mouse rows drag.
        for (const char* page : {"UI/Instructions/Page0", "UI/Instructions/Page1", "UI/Instructions/Page2"})
            w->Object(page).SetActive(false);
        Frames(5);
        controls->ReleaseAll();
    }
    // Frames as the play loop runs them: the window's events, the screen size, the controls, the world.
    void Frames(int n) {
        auto& in = w->input();
        for (int i = 0; i < n; ++i) {
            window->PollEvents(*controls);
            in.screenWidth = window->width();
            in.screenHeight = window->height();
            controls->BeforeFrame();
            w->world.Frame(1.0f / 60.0f);
        }
    }
    void Key(SDL_Keycode key, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }
    void Press(SDL_Keycode key, int frames = 3) {
        Key(key, true);
        Frames(frames);
        Key(key, false);
        Frames(frames);
    }
    // Window points from the top left, from a game pixel (bottom left).
    void Mouse(Uint32 type, pl::Vector2 at) {
        SDL_Event e{};
        e.type = type;
        const int x = static_cast<int>(at.x), y = window->height() - static_cast<int>(at.y);
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.state = SDL_BUTTON_LMASK;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        SDL_PushEvent(&e);
    }
    void Click(pl::Vector2 at) {
        Mouse(SDL_MOUSEBUTTONDOWN, at);
        Frames(1);
        Mouse(SDL_MOUSEBUTTONUP, at);
        Frames(3);
    }
    void Wheel(float notches, pl::Vector2 at) {
        Mouse(SDL_MOUSEMOTION, at);
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = static_cast<Sint32>(notches);
        e.wheel.preciseY = notches;
        SDL_PushEvent(&e);
        Frames(30);
    }
    pl::Vector2 Centre(const std::string& path) { return w->Get<pl::Widget>(path).screenRect().center(); }
    // Somewhere over the world, clear of the interface.
    pl::Vector2 World() {
        return {static_cast<float>(window->width()) * 0.6f, static_cast<float>(window->height()) * 0.75f};
    }
    // A mouse drag over the world to the right: `steps` moves of `dx` pixels, one a frame.
    void DragOverWorld(int steps, float dx) {
        pl::Vector2 at = World();
        Mouse(SDL_MOUSEBUTTONDOWN, at);
        Frames(1);
        for (int i = 0; i < steps; ++i) {
            at.x += dx;
            Mouse(SDL_MOUSEMOTION, at);
            Frames(1);
        }
        Mouse(SDL_MOUSEBUTTONUP, at);
        Frames(2);
    }
    bool MenuOpen() { return w->Object("UI/Menu/GameMenu").activeSelf(); }
};

TEST_F(WindowPlayKeysTest, TheDirectionKeysMoveTheOnScreenStick) {
    struct Row {
        SDL_Keycode key;
        float x, y;  // the way the stick goes
    };
    const Row rows[] = {{SDLK_w, 0, 1},  {SDLK_a, -1, 0},    {SDLK_s, 0, -1},    {SDLK_d, 1, 0},
                        {SDLK_UP, 0, 1}, {SDLK_LEFT, -1, 0}, {SDLK_DOWN, 0, -1}, {SDLK_RIGHT, 1, 0}};
    for (const Row& r : rows) {
        SCOPED_TRACE(SDL_GetKeyName(r.key));
        Key(r.key, true);
        Frames(3);
        const pl::Vector2 p = w->joystick().position;
        EXPECT_GT(p.x * r.x + p.y * r.y, 30) << p.x << "," << p.y;
        Key(r.key, false);
        Frames(3);
        EXPECT_EQ(w->joystick().position, (pl::Vector2{0, 0}));
    }
}

TEST_F(WindowPlayKeysTest, TheMouseDragsTurnsTapsAndPinches) {
    // A drag over the world turns the camera.
    const float yaw = w->camera().originRotation.x;
    DragOverWorld(10, 20);
    EXPECT_GT(std::fabs(w->camera().originRotation.x - yaw), 5) << yaw;

    // The wheel over the world is a pinch: the camera's distance changes, one way and back.
    const float distance = w->camera().wanted_distance;
    Wheel(3, World());
    const float in = w->camera().wanted_distance;
    EXPECT_NE(in, distance);
    Wheel(-3, World());
    EXPECT_NE(w->camera().wanted_distance, in);

    // A click on the interface taps what is under it: the menu button opens the game menu.
    ASSERT_FALSE(MenuOpen());
    Click(Centre("UI/Hud/MenuButton"));
    EXPECT_TRUE(MenuOpen());
}

TEST_F(WindowPlayKeysTest, NumberKeysTapTheShownActionButtonsInOrder) {
    // At the start: attack, swipe, jump, the web and the sounds toggle (running needs more energy).
    const std::vector<pl::GameObject*> shown = controls->ActionButtons();
    ASSERT_EQ(shown.size(), 5u);
    const char* const names[] = {"Attack", "Swipe", "Jump", "Web", "Toggle"};
    for (size_t b = 0; b < shown.size(); ++b) EXPECT_EQ(shown[b]->name(), names[b]);
    auto pressed = [&] {
        std::vector<size_t> down;
        for (size_t b = 0; b < shown.size(); ++b)
            if (shown[b]->GetComponent<pl::Button>()->isPressed()) down.push_back(b);
        return down;
    };
    const SDL_Keycode keys[] = {SDLK_1, SDLK_2, SDLK_3, SDLK_4, SDLK_5,
                                SDLK_6, SDLK_7, SDLK_8, SDLK_9, SDLK_0};
    // Keys past the shown buttons have nothing to tap.
    for (size_t k = shown.size(); k < 10; ++k) {
        Key(keys[k], true);
        Frames(1);
        EXPECT_TRUE(pressed().empty()) << SDL_GetKeyName(keys[k]);
        Key(keys[k], false);
        Frames(3);
    }
    // 1 to 4: the tap's finger is down on that button and on no other, and the button does its job.
    for (size_t k = 0; k < shown.size(); ++k) {
        SCOPED_TRACE(names[k]);
        Key(keys[k], true);
        Frames(1);
        EXPECT_EQ(pressed(), std::vector<size_t>{k});
        Key(keys[k], false);
        Frames(3);
    }
    EXPECT_TRUE(w->player().soundPanelActive);  // the toggle opened the sounds
}

TEST_F(WindowPlayKeysTest, EscOpensAndClosesTheMenuAndSpaceJumps) {
    Press(SDLK_ESCAPE);
    EXPECT_TRUE(MenuOpen());
    Press(SDLK_ESCAPE);
    EXPECT_FALSE(MenuOpen());

    const float ground = w->player().transform().position().y;
    Key(SDLK_SPACE, true);
    Frames(2);
    EXPECT_TRUE(w->input().GetButton("Jump"));
    Frames(10);
    EXPECT_GT(w->player().transform().position().y, ground + 0.05f);
    Key(SDLK_SPACE, false);
    Frames(2);
    EXPECT_FALSE(w->input().GetButton("Jump"));
}

// Where the animal and the camera stand, and every saved key, as text that compares exactly.
std::string WhereThingsStand(playertest::LocomotionWorld& lw) {
    std::ostringstream out;
    out.precision(9);
    for (const char* path : {"Player", "MainCamera"}) {
        const pl::Transform& t = lw.Object(path).transform();
        out << path << " " << t.position().x << " " << t.position().y << " " << t.position().z << " "
            << t.eulerAngles().x << " " << t.eulerAngles().y << " " << t.eulerAngles().z << "\n";
    }
    for (const auto& [key, value] : lw.store().All()) {
        out << key << " = ";
        std::visit([&out](const auto& v) { out << v; }, value);
        out << "\n";
    }
    return out.str();
}

TEST_F(WindowPlayKeysTest, ASessionRecordedInTheWindowReplaysWithoutIt) {
    // Walk with W, turn the camera with the mouse, open and close the menu with Esc, walk right.
    constexpr std::uint64_t kSeed = 77;
    w->world.random().Seed(kSeed);
    const std::int64_t firstFrame = w->world.time().frameCount();
    const pl::Vector3 start = w->player().transform().position();
    const float yaw = w->camera().originRotation.x;
    std::ostringstream recording;
    {
        pl::ScriptRecorder recorder(w->world, recording, "a window session", kSeed);
        Key(SDLK_w, true);
        Frames(40);
        Key(SDLK_w, false);
        Frames(2);
        DragOverWorld(8, 25);
        Press(SDLK_ESCAPE);
        Press(SDLK_ESCAPE);
        Key(SDLK_d, true);
        Frames(20);
        Key(SDLK_d, false);
        Frames(5);
        recorder.Finish();
    }
    // The session did move the animal and the camera, so the same places after the replay mean something.
    EXPECT_GT((w->player().transform().position() - start).magnitude(), 0.5f);
    EXPECT_GT(std::fabs(w->camera().originRotation.x - yaw), 5);
    const std::string text = recording.str();
    for (const char* line :
         {"seed 77\n", "screen 960 540\n", "touch down 40 ", "touch down 0 ", "key down escape\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    const std::string played = WhereThingsStand(*w);
    const std::int64_t frames = w->world.time().frameCount() - firstFrame;
    controls.reset();
    w.reset();  // one game manager at a time

    // The same default world, set up as the fixture sets it up, with no window at all.
    playertest::LocomotionWorld again;
    again.input().screenWidth = 960;
    again.input().screenHeight = 540;
    for (const char* page : {"UI/Instructions/Page0", "UI/Instructions/Page1", "UI/Instructions/Page2"})
        again.Object(page).SetActive(false);
    again.Frames(5);
    const std::int64_t replayFrom = again.world.time().frameCount();
    std::ostringstream out;
    pl::ScriptRunner replay(again.world, pl::Script::Parse(text, "recording.txt", &again.world.types()), out);
    replay.RunToEnd();
    again.Frames(1);  // a replay ends one frame after its script
    EXPECT_EQ(again.world.time().frameCount() - replayFrom, frames);
    EXPECT_EQ(WhereThingsStand(again), played);
}

}  // namespace
