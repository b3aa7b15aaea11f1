// Scripts drive a loaded scene as a player would: frames, input, buttons, calls, fields and dumps.
#include "platform/script/script_runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/input/input.h"
#include "platform/media/camera.h"
#include "platform/scene/scene_loader.h"
#include "platform/ui/button.h"
#include "tests/platform/scene/scene_test_types.h"
#include "tests/support/test_world.h"

namespace {

using scenetest::LogLines;
using scenetest::Marker;

// Writes what the game's input shows each frame: touches by phase and buttons pressed this frame.
class InputProbe : public pl::Component {
public:
    PL_COMPONENT(InputProbe)
    void Update() override {
        const auto& in = world().Service<pl::Input>();
        const std::string frame = "frame " + std::to_string(world().time().frameCount());
        // Indexed by the phase's number, so the order has to follow the enumerators of
        // pl::TouchPhase, and a phase added there needs a name here.
        static const char* phases[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
        for (const auto& t : in.touches())
            world().log().Debug(frame + " touch " + std::to_string(t.fingerId) + " " +
                                phases[static_cast<int>(t.phase)] + " " + std::to_string(int(t.position.x)) +
                                "," + std::to_string(int(t.position.y)));
        // True just in the frame the button goes down, so holding it longer adds no further lines.
        if (in.GetButtonDown("Jump")) world().log().Debug(frame + " Jump down");
    }
};

// The tests lean on details of this scene. UI has five children, which the dump test counts. Play
// has no Button, but its Marker answers OnClick. Start's binding hands the text "4" to the Wolf's
// Add. Wolf stands 10 units along z, straight ahead of an unturned camera at the origin. Hands
// carries the probe that logs the input, and there is no camera until a test adds one.
const char* kScene = R"({"objects": [
  {"name": "UI", "children": [
    {"name": "Play", "components": [{"type": "Marker"}]},
    {"name": "Start", "components": [{"type": "Button", "fields": {
        "onClick": {"target": "World/Wolf", "method": "Add", "argument": "4"}}}]},
    {"name": "Locked", "components": [{"type": "Button", "fields": {"isEnabled": false}}]},
    {"name": "Hidden", "active": false, "components": [{"type": "Marker"}]},
    {"name": "Label"}
  ]},
  {"name": "World", "children": [
    {"name": "Wolf", "position": [0, 0, 10], "components": [{"type": "Marker", "fields": {"speed": 2.5}}]},
    {"name": "Hands", "components": [{"type": "InputProbe"}]}
  ]}
]})";

struct ScriptRunnerTest : ::testing::Test {
    pltest::TestWorld tw;
    pl::World& world = tw.world;
    std::ostringstream out;
    // All types have to be registered before the scene text is loaded, because the loader refuses
    // unknown component names.
    void SetUp() override {
        scenetest::RegisterSceneTestTypes(world.types());
        world.types().Add<InputProbe>();
        world.types().Add<pl::Button>();
        pl::SceneLoader::LoadText(world, kScene, "script_scene.json");
    }
    // A new runner is made per call, but the world stays: frame counts, input and log lines carry
    // over from one Run to the next within a test. Parse errors leave here as ScriptError, just
    // like run-time ones.
    void Run(const std::string& text, int fps = 60) {
        pl::ScriptRunner runner(world, pl::Script::Parse(text, "test.txt", &world.types()), out, fps);
        runner.RunToEnd();
        EXPECT_TRUE(runner.finished());
    }
    // The run-time failure of a script, as "line: reason".
    std::string Failure(const std::string& text) {
        // Parsing happens inside the try as well, so a mistake in the script's wording would also
        // come back as text instead of ending the test.
        try {
            Run(text);
        } catch (const pl::ScriptError& e) {
            return std::to_string(e.line()) + ": " + e.reason();
        }
        return "no failure";
    }
    // Looked up at each call and dereferenced unchecked, so it needs World/Wolf and its Marker to
    // exist.
    Marker& Wolf() { return *world.Find("World/Wolf")->GetComponent<Marker>(); }
};

TEST_F(ScriptRunnerTest, WaitAndFramesRunFramesAtTheRunnersRate) {
    Run("wait 0.5\nframes 3\nwait 0", 60);
    // At 60 frames a second, 0.5 s is 30 frames; 3 more make 33, and "wait 0" adds none.
    EXPECT_EQ(world.time().frameCount(), 33);
    Run("wait 1", 20);
    // The second runner goes at 20 frames a second, so one second adds 20 frames to the 33 already
    // run.
    EXPECT_EQ(world.time().frameCount(), 53);
    // The three frames in the middle last 3 / 60 = 0.05 s, so the clock stands at 1.55 s.
    EXPECT_NEAR(world.time().unscaledTimeAsDouble(), 0.5 + 3 / 60.0 + 1.0, 1e-4);
}

TEST_F(ScriptRunnerTest, TapsDragsStickAndButtonsReachTheGamesInput) {
    // Frame 1 is the explicit one, with Jump held. The tap uses finger 0 and takes two frames, one
    // down and one up. The drag moves finger 1 by 30 pixels in 0.05 s, which is three frames at
    // 60, so it goes 10 pixels a frame between its Began and Ended frames.
    Run("stick 0.5 -1\n"
        "button down Jump\n"
        "frames 1\n"
        "button up Jump\n"
        "tap 100 200\n"
        "drag 1 0 0 30 0 0.05\n");
    auto& in = world.Service<pl::Input>();
    // The stick keeps its position after the script ends, since nothing set it back to the centre.
    EXPECT_FLOAT_EQ(in.GetAxis("Horizontal"), 0.5f);
    EXPECT_FLOAT_EQ(in.GetAxis("Vertical"), -1);
    EXPECT_FALSE(in.GetButton("Jump"));
    EXPECT_EQ(LogLines(world, "frame"),
              (std::vector<std::string>{"frame 1 Jump down", "frame 2 touch 0 Began 100,200",
                                        "frame 3 touch 0 Ended 100,200", "frame 4 touch 1 Began 0,0",
                                        "frame 5 touch 1 Moved 10,0", "frame 6 touch 1 Moved 20,0",
                                        "frame 7 touch 1 Moved 30,0", "frame 8 touch 1 Ended 30,0"}));
}

TEST_F(ScriptRunnerTest, PressCallEventAndSetReachTheComponents) {
    // An expect that does not hold throws, so these lines are checks too; the ones on count and
    // target prove that the calls and sets above them had already taken effect.
    Run("press UI/Play\n"
        "press UI/Start\n"
        "call World/Wolf Marker Add 5\n"
        "event World/Wolf OnClick\n"
        "set World/Wolf Marker target \"UI/Label\"\n"
        "set World/Wolf Marker offset [1, 2, 3]\n"
        "set World/Wolf Marker drops [{\"item\": \"hare\", \"amount\": 1}]\n"
        "expect World/Wolf Marker count 9\n"
        "expect World/Wolf Marker speed 2.5\n"
        "expect World/Wolf Marker target \"UI/Label\"\n"
        "timescale 0.5\n"
        "log the wolf is ready\n");
    // Play has no Button component; the press reaches its Marker's OnClick directly.
    EXPECT_EQ(world.Find("UI/Play")->GetComponent<Marker>()->clicks, 1);
    EXPECT_EQ(Wolf().count, 9);  // 4 from the Start button's binding, 5 from the call
    EXPECT_EQ(Wolf().clicks, 1);
    EXPECT_EQ(Wolf().target.get(), world.Find("UI/Label"));
    EXPECT_FLOAT_EQ(Wolf().offset.z, 3);
    EXPECT_EQ(Wolf().drops.at(0).item, "hare");
    EXPECT_FLOAT_EQ(world.time().timeScale, 0.5f);
    // Guards the call to back(), which is undefined on an empty list.
    ASSERT_FALSE(world.log().entries().empty());
    // "log" is the script's final command, so its notice must be the newest entry.
    const pl::LogEntry& last = world.log().entries().back();
    EXPECT_EQ(last.kind, pl::LogEntry::Kind::Notice);
    EXPECT_EQ(last.channel, "script");
    EXPECT_EQ(last.text, "the wolf is ready");
}

TEST_F(ScriptRunnerTest, CallsTakeEveryKindOfArgumentAndTransformsReadAndSet) {
    // Befriend's arguments arrive as words and are turned into what the parameters ask for:
    // UI/Play becomes its Marker, UI/Label the object itself, and [1,2,3] a vector. Checking the
    // Wolf's position after turning it shows that the turn left the position alone.
    Run("call World/Wolf Marker Befriend UI/Play 3 true \"an old friend\" UI/Label [1,2,3]\n"
        "set World/Wolf Transform localEulerAngles [0, 90, 0]\n"
        "set UI/Play Transform position [4, 5, 6]\n"
        "expect World/Wolf Transform position [0, 0, 10]\n"
        "dump field World/Wolf Transform rotation\n"
        "dump field UI/Play Transform localPosition\n"
        "dump object UI 0\n"
        "dump object UI 1\n");
    EXPECT_EQ(Wolf().buddy.get(), world.Find("UI/Play")->GetComponent<Marker>());
    EXPECT_EQ(Wolf().count, 3);
    EXPECT_TRUE(Wolf().flag);
    EXPECT_EQ(Wolf().label, "an old friend");
    EXPECT_EQ(Wolf().target.get(), world.Find("UI/Label"));
    EXPECT_FLOAT_EQ(Wolf().offset.y, 2);
    std::istringstream lines(out.str());
    std::vector<pl::Json> dumps;
    // A dump that is not one complete JSON value per line makes parse throw here and fails the
    // test.
    for (std::string line; std::getline(lines, line);) dumps.push_back(pl::Json::parse(line));
    ASSERT_EQ(dumps.size(), 4u);
    // A rotation is dumped as angles in degrees, so index 1 is the turn about y.
    EXPECT_NEAR(dumps[0][1].get<double>(), 90, 1e-3);
    // The script set the world position. The local one has the same numbers because the parent UI
    // is neither moved, turned nor scaled.
    EXPECT_EQ(dumps[1], pl::Json::parse("[4, 5, 6]"));
    // Depth 0 stops at the object itself, so UI's children are left out; depth 1 in the next dump
    // lists all five.
    EXPECT_TRUE(dumps[2]["children"].empty());
    EXPECT_EQ(dumps[3]["children"].size(), 5u);
    EXPECT_TRUE(dumps[3]["children"][0]["children"].empty());
    // Run-time kinds: the component must be there.
    EXPECT_EQ(Failure("call World/Wolf Marker Befriend UI/Label 1 true x UI/Label [0,0,0]"),
              "1: call: 'UI/Label' has no Marker");
}

TEST_F(ScriptRunnerTest, PointerMouseWheelAxesAndTheScreenReachTheInput) {
    // The script asks for no frame, so what follows is the state right after the commands. The
    // axis is set directly by name, without the stick.
    Run("pointer 300 400\n"
        "mouse down 1\n"
        "scroll 0 2\n"
        "axis \"Mouse ScrollWheel\" 0.25\n"
        "axis Horizontal -0.75\n"
        "touch down 7 10 10\n"
        "touch cancel 7\n"
        "screen 1280 720\n");
    auto& in = world.Service<pl::Input>();
    EXPECT_EQ(in.mousePosition(), (pl::Vector2{300, 400}));
    EXPECT_TRUE(in.GetMouseButton(1));
    EXPECT_FLOAT_EQ(in.GetAxis("Horizontal"), -0.75f);
    // No frame has passed since the cancel, so the finger is still listed, now with its closing
    // phase.
    EXPECT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, pl::TouchPhase::Canceled);
    EXPECT_EQ(in.screenWidth, 1280);
    EXPECT_EQ(in.screenHeight, 720);
}

TEST_F(ScriptRunnerTest, PathsAreCheckedAgainstTheSceneBeforeTheRun) {
    auto check = [&](const std::string& text) -> std::string {
        pl::ScriptRunner runner(world, pl::Script::Parse(text, "test.txt", &world.types()), out);
        try {
            runner.CheckPaths();
        } catch (const pl::ScriptError& e) {
            return std::to_string(e.line()) + ": " + e.reason();
        }
        return "fine";
    };
    // Paths given as arguments are checked along with the commands' own: here UI/Play and UI
    // inside the call.
    EXPECT_EQ(
        check(
            "press UI/Start\ndump object World\ncall World/Wolf Marker Befriend UI/Play 1 true x UI [0,0,0]"),
        "fine");
    // A copy made at run time carries a name the scene has.
    EXPECT_EQ(check("dump object World/Wolf(Clone)\ndump object Templates/Wolf"), "fine");
    // So does a pool's copy, numbered after its template.
    EXPECT_EQ(check("dump object Wolf12"), "fine");
    // UI exists, so the message names the step that failed. The path is refused because no object
    // anywhere is called Stop; with one, a run-time copy could still fill the place, as for
    // Templates/Wolf above.
    EXPECT_EQ(
        check("wait 1\npress UI/Stop"),
        "2: no object at 'UI/Stop' ('UI' has no child named 'Stop') in the scene, nor anything named 'Stop' "
        "that could be copied there");
    // The first 30 characters end inside the word "the", which is enough to show the line number
    // and the path without fixing the rest of the message.
    EXPECT_EQ(check("call World/Wolf Marker Befriend UI/Play 1 true x Nobody [0,0,0]").substr(0, 30),
              "1: no object at 'Nobody' in th");
}

TEST_F(ScriptRunnerTest, SeedMakesTheDrawsRepeat) {
    Run("seed 42");
    const float a = world.random().value();
    // Seeding again with the same number restarts the sequence, so the next draw must equal the
    // first one after the script's seed. Exact equality is right, because both come from the same
    // computation.
    world.random().Seed(42);
    EXPECT_EQ(world.random().value(), a);
}

TEST_F(ScriptRunnerTest, DumpsWriteOneLineOfJsonEach) {
    // Two keys share the prefix "pack." and one does not, which lets the first dump show the
    // filter and the second the whole store.
    world.store().SetInt("pack.size", 3);
    world.store().SetString("pack.name", "Ash");
    world.store().SetFloat("hunger", 0.1f);
    Run("dump store pack.\n"
        "dump store\n"
        "dump field World/Wolf Marker speed\n"
        "dump object World/Wolf\n");
    std::istringstream lines(out.str());
    std::string line;
    std::vector<pl::Json> dumps;
    while (std::getline(lines, line)) dumps.push_back(pl::Json::parse(line));
    ASSERT_EQ(dumps.size(), 4u);
    // JSON objects are compared by content, so this does not fix the order of the keys.
    EXPECT_EQ(dumps[0], pl::Json::parse(R"({"pack.name": "Ash", "pack.size": 3})"));
    EXPECT_EQ(dumps[1].size(), 3u);
    EXPECT_EQ(dumps[1]["hunger"], 0.1);  // as the float reads, not its double expansion
    EXPECT_EQ(dumps[2], 2.5);
    EXPECT_EQ(dumps[3]["name"], "Wolf");
    EXPECT_EQ(dumps[3]["position"], pl::Json::parse("[0, 0, 10]"));
    // The components are dumped with their current fields, in the same shape a scene file uses.
    EXPECT_EQ(dumps[3]["components"][0]["fields"]["speed"], 2.5);
}

TEST_F(ScriptRunnerTest, RunTimeFailuresNameTheLine) {
    // One world serves all the failures below, so frames and log lines add up. A script stops at
    // its failing line, but the effects of the lines before it remain.
    EXPECT_EQ(Failure("frames 2\npress UI/Missing"),
              "2: no object at 'UI/Missing' ('UI' has no child named 'Missing')");
    EXPECT_EQ(world.time().frameCount(), 2);  // what came before the bad line ran
    EXPECT_EQ(Failure("\nexpect World/Wolf Marker speed 3"),
              "2: expect: World/Wolf Marker.speed is 2.5, expected 3");
    EXPECT_EQ(Failure("press UI/Label"),
              "1: press: 'UI/Label' has no button (nothing on it answers OnClick)");
    EXPECT_EQ(Failure("press UI/Hidden"), "1: press: 'UI/Hidden' is not active");
    // The file switched this button off with isEnabled, a different refusal from an inactive
    // object such as Hidden.
    EXPECT_EQ(Failure("press UI/Locked"), "1: press: the button at 'UI/Locked' is disabled");
    // A finger touches a control by its path only while it is shown; one already down lifts where it is.
    EXPECT_EQ(Failure("touch down 1 UI/Hidden"), "1: touch: 'UI/Hidden' is not on screen");
    // Lifting by path does not move the finger: it ends at 300,400, where it went down, and not at
    // the label.
    EXPECT_EQ(Failure("touch down 2 300 400\nframes 1\ntouch up 2 UI/Label\nframes 1"), "no failure");
    // The log holds frames from the scripts above too, so the line is searched for by its ending
    // and the frame number is left open.
    const std::vector<std::string> frames = LogLines(world, "frame");
    EXPECT_TRUE(std::any_of(frames.begin(), frames.end(),
                            [](const std::string& l) { return l.ends_with("touch 2 Ended 300,400"); }));
    EXPECT_EQ(Failure("call UI/Label Marker Add 1"), "1: 'UI/Label' has no Marker component");
    EXPECT_EQ(Failure("event UI/Label Bite"), "1: event: SendMessage 'Bite' on 'UI/Label' has no receiver");
    // "many" is valid JSON, so the parser lets it through; it is refused when it is set on an
    // integer field.
    EXPECT_EQ(Failure("set World/Wolf Marker count \"many\""), "1: set Marker.count: expected an integer");
    // The place inside the value counts from 0, so /1 is the second element.
    EXPECT_EQ(Failure("set World/Wolf Marker numbers [1, true]"),
              "1: set Marker.numbers: at /1: expected an integer");
    EXPECT_EQ(Failure("set World/Wolf Marker buddy \"UI/Label\""),
              "1: set Marker.buddy: object 'UI/Label' has no component of the field's type");
    EXPECT_EQ(Failure("tap-object World/Wolf"),
              "1: tap-object: there is no main camera to see 'World/Wolf' through");
}

TEST_F(ScriptRunnerTest, TapObjectTapsWhereTheMainCameraSeesIt) {
    pl::GameObject& cam = world.CreateObject("Main Camera");
    // The tag is given before the tap so that the new camera can be found as the main one; in the
    // test above, without it, the same command fails.
    cam.SetTag("MainCamera");
    cam.AddComponent<pl::Camera>();
    // The camera is at the origin and unturned, and the Wolf is at 0, 0, 10, so it is seen at the
    // exact centre of the screen. The tap begins in the world's first frame.
    Run("tap-object World/Wolf");
    auto& in = world.Service<pl::Input>();
    // Half the width and height in whole pixels match the probe, which cuts positions down to
    // integers.
    EXPECT_EQ(LogLines(world, "frame 1 touch"),
              (std::vector<std::string>{"frame 1 touch 0 Began " + std::to_string(in.screenWidth / 2) + "," +
                                        std::to_string(in.screenHeight / 2)}));
    // Half a turn about y puts the Wolf behind the camera, where there is no point on the screen
    // to tap.
    cam.transform().SetEulerAngles({0, 180, 0});
    EXPECT_EQ(Failure("tap-object World/Wolf"), "1: tap-object: 'World/Wolf' is not on screen");
}

}  // namespace
