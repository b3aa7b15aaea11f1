// Calls by name that a scene sets up are checked when it loads: a handler, tween finish, clock
// binding or animation event that no component of its target answers fails the load at the place
// the name is written; sound ones load and work.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/anim/animator.h"
#include "platform/scene/scene_files.h"
#include "platform/scene/scene_loader.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "tests/support/test_world.h"

namespace {

// A den's gate, answering calls of every argument kind and one routine.
class Gate : public pl::Component {
public:
    PL_COMPONENT(Gate)
    std::vector<std::string> heard;
    // Each method adds a line to `heard`, so a test can read which calls arrived, in which order
    // and with what converted argument.
    void Open() { heard.push_back("open"); }
    void Lift(float h) { heard.push_back("lift " + std::to_string(h)); }
    void Count(int n) { heard.push_back("count " + std::to_string(n)); }
    void Say(const std::string& s) { heard.push_back("say " + s); }
    // The line is written by the coroutine's body, so "creak" in `heard` proves that the routine
    // was really run and not merely created.
    pl::Routine Creak() {
        heard.push_back("creak");
        co_return;
    }
    // Scene files can call only by the names given here. Routines are registered apart from
    // methods, which lets the load check tell the two apart: a button may start "Creak", a clock
    // binding may not.
    static void Register(pl::TypeBuilder<Gate>& t) {
        t.Method("Open", &Gate::Open);
        t.Method("Lift", &Gate::Lift);
        t.Method("Count", &Gate::Count);
        t.Method("Say", &Gate::Say);
        t.Routine("Creak", &Gate::Creak);
    }
};

// One object "Den" with a Gate, and `parts` (objects) after it.
std::string Scene(const std::string& parts) {
    // Den is always object 0, so the first of `parts` is found at "/objects/1" in the expected
    // pointers. `parts` must not be empty, or the comma before it would leave invalid JSON.
    return R"({"objects": [{"name": "Den", "components": [{"type": "Gate"}]}, )" + parts + "]}";
}
// `fields` is pasted in as raw JSON members without outer braces. A name written there has a
// pointer ending in "/components/0/fields/" and then the member's own path.
std::string ButtonOn(const std::string& fields) {
    return R"({"name": "Press", "components": [{"type": "Button", "fields": {)" + fields + "}}]}";
}
// An animal whose animator's controller (under "Animators") has an Idle state with `events`.
std::string Animal(const std::string& events, const std::string& animalComponents) {
    // This yields two objects, both with a Wolf: an inactive holder whose child carries the
    // controller, and the animal at the top level that plays it. `animalComponents` follows the
    // Animator directly, so it has to be empty or start with a comma.
    return R"({"name": "Animators", "active": false, "children": [{"name": "Wolf", "components": [
               {"type": "AnimatorController", "fields": {"states": [{"name": "Idle", "events": [)" +
           events + R"(]}]}}]}]},
              {"name": "Wolf", "components": [{"type": "Animator", "fields": {"controller": "Animators/Wolf"}})" +
           animalComponents + "]}";
}

// The type is registered before any load, because the scene text names "Gate" and the loader has
// to know it.
struct BindingCheckTest : ::testing::Test {
    pltest::TestWorld tw;
    void SetUp() override { tw.world.types().Add<Gate>(); }
};

TEST_F(BindingCheckTest, ACallNoComponentAnswersFailsTheLoadWhereTheNameIsWritten) {
    // `pointer` must match exactly, while `reason` need only be part of the error's reason.
    struct Case {
        const char* what;
        std::string text;
        const char* pointer;
        const char* reason;
    };
    // The pointer leads to where the name is written, not to the object that lacks the method. The
    // animation cases show this best: the animal at object 2 cannot answer, yet the error points
    // into the controller under object 1. A button press passes no value of its own, so "Lift"
    // without an argument is checked against '' and refused. In the tween case the first finish
    // call is sound and the second is not, hence index 1.
    const Case cases[] = {
        {"button method the named component lacks",
         Scene(ButtonOn(R"("onClick": {"target": "Den", "component": "Gate", "method": "Opne"})")),
         "/objects/1/components/0/fields/onClick/method",
         "onClick: Gate on 'Den' has no method named 'Opne'"},
        {"button method no component has",
         Scene(ButtonOn(R"("onPress": {"target": "Den", "method": "Shut"})")),
         "/objects/1/components/0/fields/onPress/method",
         "onPress: no component on 'Den' has a method named 'Shut'"},
        {"component type not on the target",
         Scene(ButtonOn(R"("onRelease": {"target": "Den", "component": "Slider", "method": "SetValue"})")),
         "/objects/1/components/0/fields/onRelease/method", "onRelease: 'Den' has no Slider"},
        {"method without a target", Scene(ButtonOn(R"("onClick": {"method": "Open"})")),
         "/objects/1/components/0/fields/onClick/method", "onClick: calls 'Open' but names no target object"},
        {"argument the method cannot take",
         Scene(ButtonOn(R"("onClick": {"target": "Den", "method": "Count", "argument": "lots"})")),
         "/objects/1/components/0/fields/onClick/method",
         "onClick: Gate on 'Den': method 'Count' takes an integer, got 'lots'"},
        {"press without the argument the method needs",
         Scene(ButtonOn(R"("onClick": {"target": "Den", "method": "Lift"})")),
         "/objects/1/components/0/fields/onClick/method", "method 'Lift' takes a number, got ''"},
        {"second tween finish",
         Scene(R"({"name": "Fade", "components": [{"type": "TweenAlpha", "fields": {"onFinished": [
                  {"target": "Den", "method": "Open"}, {"target": "Den", "method": "Close"}]}}]})"),
         "/objects/1/components/0/fields/onFinished/1/method",
         "onFinished/1: no component on 'Den' has a method named 'Close'"},
        {"animation event nobody on the animal answers",
         Scene(Animal(R"({"time": 0.5, "function": "Howl"})", R"(, {"type": "Gate"})")),
         "/objects/1/children/0/components/0/fields/states/0/events/0/function",
         "animation event 'Howl' of state 'Idle': no component on 'Wolf' has a method named 'Howl'"},
        {"animation event parameter the receiver cannot take",
         Scene(Animal(R"({"time": 0.5, "function": "Count", "parameter": "x"})", R"(, {"type": "Gate"})")),
         "/objects/1/children/0/components/0/fields/states/0/events/0/function",
         "Gate on 'Wolf': method 'Count' takes an integer, got 'x'"},
        {"clock binding to a routine",
         Scene(R"({"name": "Sky", "components": [{"type": "SkyClock", "fields": {
                  "bindings": [{"event": "hour", "target": "Den", "method": "Creak"}]}}]})"),
         "/objects/1/components/0/fields/bindings/0/method",
         "binding 0 (hour): Gate on 'Den': 'Creak' is a routine, not a method"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets its own world, so the object count at the end speaks for this load alone.
        pltest::TestWorld fresh;
        fresh.world.types().Add<Gate>();
        try {
            pl::SceneLoader::LoadText(fresh.world, c.text, "den.json");
            // Reaching this line means the load did not throw. The failure is not fatal, so the
            // remaining cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const pl::SceneError& e) {
            EXPECT_EQ(e.file(), "den.json");
            EXPECT_EQ(e.pointer(), c.pointer);
            EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.reason();
        }
        // Den is valid in each of these scenes, yet it must not stay behind: one bad call undoes
        // the whole load.
        EXPECT_EQ(fresh.world.objectCount(), 0u);
    }
}

// The button is the second object of the combined scene but the first in hud.json. The expected
// pointer starts with "/objects/0", so positions are counted within the file that holds the name.
TEST_F(BindingCheckTest, ACallInAnIncludedFileIsReportedInThatFile) {
    pl::SceneTexts files;
    files.Add("den.json",
              R"({"objects": [{"name": "Den", "components": [{"type": "Gate"}]}, {"include": "hud.json"}]})");
    files.Add("hud.json",
              R"({"objects": [)" + ButtonOn(R"("onClick": {"target": "Den", "method": "Opne"})") + "]}");
    try {
        pl::SceneLoader::LoadFrom(tw.world, files, "den.json");
        ADD_FAILURE() << "loaded";
    } catch (const pl::SceneError& e) {
        EXPECT_EQ(e.file(), "hud.json");
        EXPECT_EQ(e.pointer(), "/objects/0/components/0/fields/onClick/method");
    }
    // Den comes from the outer file and is removed too, although the fault is in the included one.
    EXPECT_EQ(tw.world.objectCount(), 0u);
}

TEST_F(BindingCheckTest, SoundCallsLoadAndReachTheirMethods) {
    // An empty method name, as in "onRelease", means no call and passes the check even without a
    // target. The slider and the toggle hand over their new value as the argument, so their calls
    // need none in the text. The AudioSource stands before the Gate on the animal to show that a
    // component without the method is passed over.
    const std::string text = Scene(
        ButtonOn(
            R"("onClick": {"target": "Den", "method": "Creak"}, "onPress": {"target": "Den", "method": "Count",
                    "argument": "4"}, "onRelease": {"method": ""})") +
        R"(, {"name": "Meter", "components": [{"type": "Slider", "fields": {"onChange": {"target": "Den", "method": "Lift"}}},
                                              {"type": "Toggle", "fields": {"onChange": {"target": "Den", "method": "Say"}}}]},
           )" +
        Animal(R"({"time": 0.5, "function": "Lift", "parameter": "2"}, {"time": 0.6, "function": "Open"})",
               R"(, {"type": "AudioSource"}, {"type": "Gate"})"));
    pl::SceneLoader::LoadText(tw.world, text, "den.json");
    auto& gate = *tw.world.Find("Den")->GetComponent<Gate>();
    tw.world.Find("Press")->GetComponent<pl::Button>()->Press();
    tw.world.Find("Press")->GetComponent<pl::Button>()->OnPress(true);
    tw.world.Find("Meter")->GetComponent<pl::Slider>()->SetValue(0.5f);
    tw.world.Find("Meter")->GetComponent<pl::Toggle>()->Set(true);
    // No time has passed yet, so all four calls, the routine included, run at once. std::to_string
    // writes a float with six decimals, turning 0.5 into "0.500000".
    EXPECT_EQ(gate.heard, (std::vector<std::string>{"creak", "count 4", "lift 0.500000", "say true"}));
    // The animal's events reach the one of its components that has the method.
    tw.Advance(1.3f);
    // One Gate is on Den and the other on the animal. The object with the controller has none.
    EXPECT_EQ(tw.world.FindObjectsOfType<Gate>().size(), 2u);
    // The plain name "Wolf" gives the animal at the top level, not the controller object, whose
    // path is "Animators/Wolf".
    auto* wolfGate = tw.world.Find("Wolf")->GetComponent<Gate>();
    // The events lie at 0.5 and 0.6 seconds and 1.3 seconds have passed, so both are due. More
    // entries are allowed in case the state plays again.
    ASSERT_GE(wolfGate->heard.size(), 2u);
    EXPECT_EQ(wolfGate->heard[0], "lift 2.000000");
    EXPECT_EQ(wolfGate->heard[1], "open");
}

}  // namespace
