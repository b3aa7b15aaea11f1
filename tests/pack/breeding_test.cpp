// Breeding lays an egg in the home den for the lowest free mate spot; the egg counts 900 s down,
// saving as it goes, and its hatch button shows when it is ready; members grow up with the months.
#include <gtest/gtest.h>

#include <vector>

#include "pack/mate_behavior_controller.h"
#include "platform/ui/slider.h"
#include "tests/pack/breeding_world.h"

namespace {

using packtest::BreedingWorld;
using packtest::PackLoadWorld;

// Builds the nine flags, one per den egg position, that a test compares with eggPositionIsOccupied
// as a whole, so a position wrongly left taken fails as well as one wrongly left free. Taken({7,
// 8}) is seven falses and then two trues. Positions must lie in 0..8, since the index is not
// checked.
std::vector<bool> Taken(std::initializer_list<int> positions) {
    std::vector<bool> v(9, false);
    for (int p : positions) v[size_t(p)] = true;
    return v;
}

TEST(BreedingTest, AnEggTakesTheLowestFreeSpotAndTheHighestFreeDenPosition) {
    BreedingWorld w;
    // Written after the world has settled, so spot 2 is skipped only if BreedBaby heeds the saved
    // flag. With members in spots 0 and 1, the lowest free spot is then 3.
    w.store().SetInt(PackLoadWorld::SpeciesKey("HasEgg", 2), 1);  // spot 2's egg, saved with no place
    SimManager& s = w.sim();
    s.BreedBaby(1, "Fern", "Moss");
    // Pack IDs run one above mate spots: spot 3 is pack ID 4. The parents are saved under the ID
    // (004), the egg's own values under the spot (HasEgg3).
    EXPECT_EQ(s.tempEggHatchID, 4);
    EXPECT_EQ(w.store().GetString("004Parent1"), "Fern");
    EXPECT_EQ(w.store().GetString("004Parent2"), "Moss");
    EXPECT_EQ(w.store().GetInt("00HasEgg3"), 1);
    // Den positions are handed out from the top. Spot 2's egg has no saved position, so it holds
    // none and 8 is still free.
    EXPECT_EQ(w.store().GetInt("00EggSpotIndex3"), 8);
    EXPECT_EQ(w.store().GetFloat("00EggTimer3"), 900.0f);
    const auto& den = s.denList[0].allDenEggSpots;
    ASSERT_TRUE(s.eggObjects[3]);
    EXPECT_TRUE(s.eggObjects[3]->activeInHierarchy());
    EXPECT_EQ(s.eggObjects[3]->transform().position(), den.denEggPositions[8]->position());
    EXPECT_EQ(s.announcementLabel->text, "You laid an Egg!");
    EXPECT_EQ(s.customShareTitle, "EGG LAID!");
    EXPECT_EQ(s.customShareDescription, "Only 3 days until my new spiderling hatches!");
    EXPECT_TRUE(w.Shown(BreedingWorld::SpotPath(3, "Egg")));
    EXPECT_EQ(w.Get<pl::Label>(BreedingWorld::SpotPath(3, "Egg/Time")).text, "15:00");

    s.BreedBaby(1, "Fern", "Moss");
    EXPECT_EQ(w.store().GetInt("00EggSpotIndex4"), 7) << "the next egg, the next spot";
    EXPECT_EQ(den.eggPositionIsOccupied, Taken({7, 8}));
}

TEST(BreedingTest, AFullPackLaysNoEgg) {
    // Eight members leave spot 8 as the one free spot, and the first egg fills it.
    BreedingWorld w({0, 1, 2, 3, 4, 5, 6, 7});
    SimManager& s = w.sim();
    s.BreedBaby(1, "Fern", "Moss");
    EXPECT_EQ(w.store().GetInt("00EggSpotIndex8"), 8);
    ASSERT_TRUE(s.eggObjects[8]);
    const float before = w.store().GetFloat("00EggTimer8");
    // Lets the timer drop below its first value, because laying the egg again would put it back to
    // 900 and show up in the comparison below.
    w.Advance(3, 0.5f);
    s.BreedBaby(1, "Ash", "Ivy");
    EXPECT_LT(w.store().GetFloat("00EggTimer8"), before) << "spot 8's egg is not laid again";
    // The second call names other parents, so an overwrite would leave Ash here.
    EXPECT_EQ(w.store().GetString("009Parent1"), "Fern");
    EXPECT_EQ(s.denList[0].allDenEggSpots.eggPositionIsOccupied, Taken({8}));
}

TEST(BreedingTest, TheCountdownShowsSavesAndEndsReady) {
    BreedingWorld w;
    SimManager& s = w.sim();
    s.BreedBaby(1, "Fern", "Moss");
    const auto& label = w.Get<pl::Label>(BreedingWorld::SpotPath(2, "Egg/Time"));
    const auto& slider = w.Get<pl::Slider>(BreedingWorld::SpotPath(2, "Egg/Timer"));
    // 900 - 61 leaves 839 s, which is 13 * 60 + 59.
    w.Advance(61, 0.5f);
    EXPECT_EQ(label.text, "13:59");
    const float left = w.Timer(2).timeLeft;
    const float saved = w.store().GetFloat("00EggTimer2");
    // Saving lags behind the live countdown, so the stored time may be higher than the time left
    // but not lower.
    EXPECT_GE(saved, left);
    EXPECT_LE(saved, left + 1.0f) << "saved at most a second behind";
    EXPECT_NEAR(slider.value(), left / 900, 1e-5f);
    EXPECT_FALSE(w.Shown(BreedingWorld::SpotPath(2, "Hatch")));

    // 61 + 840 = 901 s in all, just past the 900 s wait.
    w.Advance(840, 0.5f);
    EXPECT_EQ(label.text, "0:00");
    EXPECT_EQ(slider.value(), 0.0f);
    EXPECT_EQ(w.store().GetFloat("00EggTimer2"), 0.0f);
    EXPECT_FALSE(w.Timer(2).enabled());
    EXPECT_TRUE(w.Shown(BreedingWorld::SpotPath(2, "Hatch")));
    // The highlight is a single object that gets parented to the button it marks, so its parent is
    // checked along with its visibility.
    pl::GameObject& highlight = *w.gui().buttonHighlightEffect;
    EXPECT_TRUE(highlight.activeInHierarchy());
    EXPECT_EQ(highlight.transform().parent(),
              &w.world.Find(BreedingWorld::SpotPath(2, "Hatch"))->transform());
    w.Advance(5, 0.5f);
    EXPECT_EQ(w.store().GetFloat("00EggTimer2"), 0.0f) << "the countdown stays at 0";
}

TEST(BreedingTest, AReloadResumesFromTheSavedTimeOrShowsTheHatchButton) {
    PackLoadWorld w;
    // The arguments are mate spot, den position and seconds left. The three eggs cover a finished
    // wait, one under way and one saved with too much time.
    w.SaveEgg(0, 3, 0);
    w.SaveEgg(1, 2, 125.4f);
    w.SaveEgg(2, 1, 5000);  // more than an egg ever waits
    w.StartAndSettle();
    EXPECT_TRUE(w.Shown(BreedingWorld::SpotPath(0, "Hatch")));
    EXPECT_EQ(w.Get<EggTimer>(BreedingWorld::SpotPath(0, "Egg")).isActive, false);
    EXPECT_TRUE(GUIManager::instance->buttonHighlightEffect->activeInHierarchy());
    const EggTimer& resumed = w.Get<EggTimer>(BreedingWorld::SpotPath(1, "Egg"));
    EXPECT_TRUE(resumed.isActive);
    // Settling the world uses up about 0.2 s of the saved 125.4 s. The label drops the fraction:
    // 125 s is 2:05.
    EXPECT_NEAR(resumed.timeLeft, 125.2f, 0.05f);
    EXPECT_EQ(w.Get<pl::Label>(BreedingWorld::SpotPath(1, "Egg/Time")).text, "2:05");
    EXPECT_FALSE(w.Shown(BreedingWorld::SpotPath(1, "Hatch")));
    // A saved time above the full wait is cut to 900 s on load, not counted down from 5000.
    EXPECT_LE(w.Get<EggTimer>(BreedingWorld::SpotPath(2, "Egg")).timeLeft, 900.0f);
}

TEST(BreedingTest, ClockText) {
    // Fractions are cut off, not rounded, so 59.99 stays 0:59. Seconds are padded to two digits
    // (65 gives 1:05), and a time below zero reads 0:00.
    const struct {
        float seconds;
        const char* text;
    } cases[] = {{900, "15:00"}, {839, "13:59"}, {59.99f, "0:59"}, {0, "0:00"}, {-4, "0:00"}, {65, "1:05"}};
    for (const auto& c : cases) EXPECT_EQ(EggTimer::ClockText(c.seconds), c.text) << c.seconds;
}

TEST(BreedingTest, HatchingOnlyAtHome) {
    PackLoadWorld w;
    w.SaveEgg(0, 0, 0);
    w.StartAndSettle();
    SimManager& s = w.sim();
    // Press succeeds even away from home. The refusal comes from the hatch action itself, which
    // announces it and leaves isHatching false.
    ASSERT_TRUE(w.Get<pl::Button>(BreedingWorld::SpotPath(0, "Hatch")).Press());
    EXPECT_EQ(s.announcementLabel->text, "Return home to hatch your spiderling!");
    EXPECT_FALSE(s.isHatching);
    s.isInDen = true;
    s.HatchEgg2();  // pack ID 2 has no egg
    EXPECT_FALSE(s.isHatching);
    ASSERT_TRUE(w.Get<pl::Button>(BreedingWorld::SpotPath(0, "Hatch")).Press());
    EXPECT_TRUE(s.isHatching);
    EXPECT_FALSE(GUIManager::instance->buttonHighlightEffect->activeInHierarchy());
}

TEST(BreedingTest, PupsTurnYoungAtSixMonthsAndAdultAtTwelve) {
    PackLoadWorld w;
    w.SaveMember(0, 3, 2);  // born this month: starting age 1, two months old today
    w.StartAndSettle();
    MateBehaviorController* pup = w.Member(0);
    ASSERT_TRUE(pup);
    EXPECT_EQ(pup->curAgeIndex, MateBehaviorController::kBabyAge);
    EXPECT_FALSE(pup->isHatched);
    pl::SkyClock& clock = *w.sim().myTimeController;
    // Each call must start at the index where the last one stopped (0 + 4, 4 + 1, 5 + 5, 10 + 1),
    // or months would be repeated or skipped. The table ends after twelve months.
    packtest::CrossMonthEnds(clock, 0, 4);
    EXPECT_EQ(pup->curAgeIndex, MateBehaviorController::kBabyAge);
    packtest::CrossMonthEnds(clock, 4, 1);
    // The fifth month end brings the age to 6, so the check after four crossings sees the last
    // month as a baby. In the same way the tenth is the last as young and the eleventh makes an
    // adult.
    EXPECT_EQ(w.sim().GetAnimalAge(1), 6);
    EXPECT_EQ(pup->curAgeIndex, MateBehaviorController::kYoungAge);
    EXPECT_TRUE(pup->isHatched) << "a young member may fight";
    EXPECT_EQ(w.store().GetInt(PackLoadWorld::MemberKey(1, "WolfAge")), 1);
    packtest::CrossMonthEnds(clock, 5, 5);
    EXPECT_EQ(pup->curAgeIndex, MateBehaviorController::kYoungAge);
    packtest::CrossMonthEnds(clock, 10, 1);
    EXPECT_EQ(pup->curAgeIndex, MateBehaviorController::kAdultAge);
    EXPECT_EQ(w.store().GetInt(PackLoadWorld::MemberKey(1, "WolfAge")), 0);
    // Adult is stored as 0, so the key's presence is checked too, to tell a written 0 from a value
    // that was never saved.
    EXPECT_TRUE(w.store().HasKey(PackLoadWorld::MemberKey(1, "WolfAge")));
}

}  // namespace
