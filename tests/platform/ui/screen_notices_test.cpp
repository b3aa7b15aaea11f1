// What comes on screen is told once, when it comes: a label shown with a text, a text that changes,
// a label that fades out and back, the numbers a floating text spawns; a firstOnly label tells once;
// a label only hidden for a while is not told again.
#include "platform/ui/screen_notices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/media/floating_text.h"
#include "platform/ui/label.h"
#include "platform/ui/screen_notice.h"
#include "tests/support/test_world.h"

namespace {

struct ScreenNoticesTest : ::testing::Test {
    pltest::TestWorld tw;
    pl::World& world = tw.world;

    pl::Label& Marked(const std::string& name, const std::string& channel, pl::GameObject* parent = nullptr,
                      bool firstOnly = false) {
        pl::GameObject& go = world.CreateObject(name, parent);
        auto& label = go.AddComponent<pl::Label>();
        auto& notice = go.AddComponent<pl::ScreenNotice>();
        notice.channel = channel;
        notice.firstOnly = firstOnly;
        return label;
    }
    // The notices told so far, as "channel: text".
    std::vector<std::string> Told() {
        std::vector<std::string> out;
        for (const auto& e : tw.world.log().entries())
            if (e.kind == pl::LogEntry::Kind::Notice) out.push_back(e.channel + ": " + e.text);
        return out;
    }
};

TEST_F(ScreenNoticesTest, ALabelIsToldWhenItShowsAndWhenItsTextChanges) {
    pl::GameObject& box = world.CreateObject("Box");
    pl::Label& title = Marked("Title", "tooltip", &box);
    pl::Label& text = Marked("Text", "tooltip", &box);
    pl::Label& clock = Marked("Clock", "date", nullptr, true);
    pl::Label& fading = Marked("Fading", "announcement");
    tw.Frames(1);
    EXPECT_TRUE(Told().empty());  // nothing written yet

    title.SetText("Welcome");
    text.SetText("Drag the stick");
    clock.SetText("06/01/2024 08:00");
    fading.SetText("LEVEL UP!");
    tw.Frames(3);
    clock.SetText("06/01/2024 08:01");
    fading.SetAlpha(0);
    tw.Frames(1);
    fading.SetAlpha(0.5f);  // the same text back in sight
    text.SetText("Tap an animal");
    tw.Frames(1);
    EXPECT_EQ(Told(), (std::vector<std::string>{"tooltip: Welcome: Drag the stick", "date: 06/01/2024 08:00",
                                                "announcement: LEVEL UP!", "tooltip: Tap an animal",
                                                "announcement: LEVEL UP!"}));
}

TEST_F(ScreenNoticesTest, ALabelBackInSightAsItWasIsNotToldAgain) {
    // The HUD behind the game menu: its fading announcement comes back as it was when the menu closes.
    pl::GameObject& hud = world.CreateObject("Hud");
    pl::Label& announcement = Marked("Announcement", "announcement", &hud);
    pl::Label& gain = Marked("Gain", "experience", &hud);
    announcement.SetText("LEVEL UP!");
    gain.SetText("+100 EXP");
    tw.Frames(1);
    hud.SetActive(false);
    announcement.SetAlpha(0.8f);
    tw.Frames(2);
    hud.SetActive(true);
    tw.Frames(2);
    EXPECT_EQ(Told(), (std::vector<std::string>{"announcement: LEVEL UP!", "experience: +100 EXP"}));

    // Shown anew while out of sight, or with the same text again, is told.
    hud.SetActive(false);
    gain.SetText("+150 EXP");
    tw.Frames(1);
    hud.SetActive(true);
    announcement.SetText("LEVEL UP!");
    tw.Frames(1);
    EXPECT_EQ(Told(), (std::vector<std::string>{"announcement: LEVEL UP!", "experience: +100 EXP",
                                                "announcement: LEVEL UP!", "experience: +150 EXP"}));
}

TEST_F(ScreenNoticesTest, EveryFloatingNumberIsToldOnItsOwn) {
    pl::GameObject& over = world.CreateObject("DamageText");
    auto& floating = over.AddComponent<pl::FloatingText>();
    floating.Add("-3", pl::Color::white());  // before anyone watches: not told
    over.AddComponent<pl::ScreenNotice>().channel = "damage";
    tw.Frames(1);
    floating.Add("-12", pl::Color::white());
    floating.Add("+4", pl::Color::white());
    tw.Frames(1);
    EXPECT_EQ(Told(), (std::vector<std::string>{"damage: -12", "damage: +4"}));
}

}  // namespace
