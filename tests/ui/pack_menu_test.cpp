// The Pack tab of the game menu as a player uses it: the level locks and member icons, the hunting
// pack's strength and boost, the two profiles with the breeding rule, and releasing a member.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/faction/faction_traits.h"
#include "platform/ui/slider.h"
#include "tests/pack/breeding_world.h"

namespace {

using packtest::BreedingWorld;

// Plays the Pack tab by pressing buttons by path in a breeding world, then checks labels, sprites,
// simulation state and saved keys. Pack ID 0 is the player and a member's ID is its spot plus one,
// so spot 0 holds Fern with ID 1. Most actions take two presses in order: one picks a hunting spot
// or profile side, the next picks the animal's icon. Each test, and each case of a table, builds a
// new world so that no traits, tips or eggs carry over.
const std::string kPack = "UI/Menu/Pack/";

class MenuWorld : public BreedingWorld {
public:
    // `spots` are zero-based places in the pack, while SetNewName takes pack IDs; the default {0,
    // 1} therefore gives the members named 1 and 2 here. The constructor leaves the menu open on
    // the Pack tab, which the tests count on.
    explicit MenuWorld(std::initializer_list<int> spots = {0, 1}) : BreedingWorld(spots) {
        sim().SetNewName("Fern", 1);
        sim().SetNewName("Moss", 2);
        sim().ToggleHUDPanel();
        // An EXPECT, because gtest's fatal ASSERT macros return from the function and can't be
        // used in a constructor.
        EXPECT_TRUE(Press("UI/Menu/GameMenu/Tabs/Pack"));
    }
    // IDs 0 to 4 sit in the left column and higher ones in the right: 3 gives LeftIcons/Icon3 and
    // 9 gives RightIcons/Icon9.
    std::string Icon(int packId) {
        return kPack + (packId < 5 ? "LeftIcons" : "RightIcons") + "/Icon" + std::to_string(packId);
    }
    // Returns a reference to the label's own text, so a kept result would follow later changes;
    // copy it to compare before and after.
    const std::string& Text(const std::string& path) { return Get<pl::Label>(path).text; }
    // Sets one direction only, what `judge` feels toward `subject`. Values are on a scale of 0 to
    // 100.
    void SetTraits(int judge, int subject, float affinity, float trust, float maturity) {
        pl::FactionModel& m = sim().factionModel();
        m.SetRelationshipTrait(judge, subject, pl::RelationshipTrait::Affinity, affinity);
        m.SetRelationshipTrait(judge, subject, pl::RelationshipTrait::Trust, trust);
        m.SetRelationshipTrait(judge, subject, pl::RelationshipTrait::Maturity, maturity);
    }
    // The relationships page with `left` and `right` (pack IDs) in the two profiles.
    void ShowPair(int left, int right) {
        // The order matters: Select on a side decides which profile the next icon press fills.
        EXPECT_TRUE(Press(kPack + "SubTabs/Relationships"));
        EXPECT_TRUE(Press(kPack + "Relationships/Left/Select"));
        EXPECT_TRUE(Press(Icon(left)));
        EXPECT_TRUE(Press(kPack + "Relationships/Right/Select"));
        EXPECT_TRUE(Press(Icon(right)));
    }
    // Switched on, whether or not its page is in sight.
    bool On(const std::string& path) { return world.Find(path)->activeSelf(); }
    // The text is at 0.8 when the pair may breed and dimmed to 0.2 when it may not.
    float BreedAlpha() { return Get<pl::Label>(kPack + "Relationships/Breed/Text").alpha(); }
};

TEST(PackMenuTest, LocksOpenWithTheLevelsAndIconsMarkTheMembers) {
    const struct {
        int level;
        bool coatLock8, spotLock8;
    } cases[] = {{54, true, true}, {55, false, true}, {59, false, true}, {60, false, false}};
    // The pairs 54/55 and 59/60 sit on either side of each limit: the ninth coat and mane open at
    // level 55, the pack spot of icon 9 at level 60.
    for (const auto& c : cases) {
        MenuWorld w;
        w.sim().curLevel = c.level;
        // The constructor opened the menu at the world's own level, so the panel has to be shown
        // again for the locks to follow the new one.
        w.sim().ShowWolfpackPanel();
        EXPECT_EQ(w.Shown("UI/Menu/Customization/CoatOptions/Swatch9/Lock"), c.coatLock8) << c.level;
        EXPECT_EQ(w.world.Find("UI/Menu/Customization/ManeOptions/Mane9/Lock")->activeSelf(), c.coatLock8)
            << c.level;
        EXPECT_EQ(w.On(kPack + "RightIcons/Icon9/Lock"), c.spotLock8) << c.level;
        EXPECT_FALSE(w.Shown("UI/Menu/Customization/CoatOptions/Swatch1/Lock")) << c.level;
    }
    MenuWorld w;
    EXPECT_TRUE(w.Shown("UI/Menu/Customization"));
    EXPECT_FALSE(w.Shown(kPack + "LeftIcons")) << "no icon columns while customising";
    // Swatches are numbered from 1 and their sprites from 0, so the fourth swatch shows the sprite
    // ending in 3.
    EXPECT_EQ(w.Get<pl::Sprite>("UI/Menu/Customization/CoatOptions/Swatch4").spriteName, "cat0_3");
    // Filled marks the player and the two members; ID 3 is the first empty place.
    for (int p : {0, 1, 2}) EXPECT_TRUE(w.On(w.Icon(p) + "/Filled")) << p;
    EXPECT_FALSE(w.On(w.Icon(3) + "/Filled"));
    EXPECT_EQ(w.Get<pl::Sprite>(kPack + "SubTabs/Customize").alpha(), 0.6f);
    EXPECT_EQ(w.Get<pl::Sprite>("UI/Menu/GameMenu/Tabs/Pack").alpha(), 0.6f);
}

// Strength starts at 50 and is averaged with each hunter's affinity in spot order: (50 + 100) / 2
// = 75, then (75 + 60) / 2 = 67.5, shown cut to 67. Order counts, as 60 before 100 gives 55 and
// then 77.5. The last hunter therefore weighs most. The boost follows in steps: none at 50, 5% at
// 67.5 and 70, 10% at 75 and 77.5, 15% at 87.5 and 90.
TEST(PackMenuTest, TheHuntingPacksStrengthAndBoost) {
    const struct {
        std::vector<float> affinities;  // of the player toward the hunters in spots 0, 1, 2
        const char* strength;
        float boost;
        const char* reward;
    } cases[] = {
        {{100}, "75", 1.1f, "10% experience boost"},
        {{100, 100}, "87", 1.15f, "15% experience boost"},
        {{100, 60}, "67", 1.05f, "5% experience boost"},
        {{60, 100}, "77", 1.1f, "10% experience boost"},
        {{90}, "70", 1.05f, "5% experience boost"},
        {{100, 100, 92.5f}, "90", 1.15f, "15% experience boost"},
        {{}, "50", 1, "0% experience boost"},
    };
    for (const auto& c : cases) {
        // Three members, enough for the longest row of affinities.
        MenuWorld w({0, 1, 2});
        SimManager& s = w.sim();
        const int me = s.playerFactionMember->factionId();
        ASSERT_TRUE(w.Press(kPack + "SubTabs/Companions"));
        for (size_t i = 0; i < c.affinities.size(); ++i) {
            const int p = int(i) + 1;
            // The affinity has to be in place before the icon press that adds the hunter, because
            // nothing later in the loop refreshes the strength text. Members' pack IDs serve as
            // their faction IDs here; the player's is read from its faction member.
            w.SetTraits(me, p, c.affinities[i], 50, 50);
            ASSERT_TRUE(w.Press(kPack + "Companions/Spot" + std::to_string(i)));
            ASSERT_TRUE(w.Press(w.Icon(p)));
            EXPECT_EQ(s.mateFollowingIDs[i], p);
            EXPECT_EQ(w.Text(kPack + "Companions/Spot" + std::to_string(i) + "/Name"),
                      s.animalNames[size_t(p)]);
        }
        EXPECT_EQ(w.Text(kPack + "Companions/Strength"), c.strength) << c.affinities.size();
        EXPECT_FLOAT_EQ(s.packXPBoost, c.boost) << c.strength;
        EXPECT_EQ(w.Text(kPack + "Companions/Reward"), c.reward) << c.strength;
    }
}

TEST(PackMenuTest, HuntersAreAddedOnceTippedOnceAndRemoved) {
    MenuWorld w;
    SimManager& s = w.sim();
    GUIManager& g = w.gui();
    ASSERT_TRUE(w.Press(kPack + "SubTabs/Companions"));
    ASSERT_TRUE(w.Press(kPack + "Companions/Spot1"));
    EXPECT_EQ(g.tooltipTitleText->text, "Adding to Hunting Pack");
    EXPECT_EQ(g.tooltipSubtext->text,
              "Tap animal icons on the left or right columns to add them to the highlighted spot in your "
              "hunting pack!");
    // The key carries no slot digits, unlike the egg and mate keys.
    EXPECT_EQ(w.store().GetInt("Hunters_AddAnimalToPack"), 1);
    g.tooltipTitleText->SetText("");
    ASSERT_TRUE(w.Press(kPack + "Companions/Spot2"));
    EXPECT_EQ(g.tooltipTitleText->text, "") << "the tip shows once";

    // Moves the highlight back from spot 2, so that the icon presses below aim at spot 1.
    ASSERT_TRUE(w.Press(kPack + "Companions/Spot1"));
    ASSERT_TRUE(w.Press(w.Icon(0)));  // the player's own icon
    ASSERT_TRUE(w.Press(w.Icon(3)));  // nobody in spot 2
    // 10 stands for an empty hunting spot; neither the player nor an empty pack place may replace
    // it.
    EXPECT_EQ(s.mateFollowingIDs[1], 10);
    ASSERT_TRUE(w.Press(w.Icon(2)));
    ASSERT_TRUE(w.Press(kPack + "Companions/Spot2"));
    ASSERT_TRUE(w.Press(w.Icon(2)));  // already hunting
    // The member keeps the first spot it was given, and spot 2 stays empty rather than taking it
    // over.
    EXPECT_EQ(s.mateFollowingIDs, (std::array<int, 5>{10, 2, 10, 10, 10}));

    ASSERT_TRUE(w.Press(kPack + "Companions/Spot1"));
    EXPECT_TRUE(w.Shown(kPack + "Companions/Spot1/Remove"));
    ASSERT_TRUE(w.Press(kPack + "Companions/Spot1/Remove"));
    EXPECT_EQ(s.mateFollowingIDs[1], 10);
    EXPECT_FALSE(w.Shown(kPack + "Companions/Spot1/Portrait"));
    EXPECT_EQ(w.Text(kPack + "Companions/Spot1/Name"), "--");
    // With the last hunter gone the strength is back at its starting 50.
    EXPECT_EQ(w.Text(kPack + "Companions/Strength"), "50");
}

// The limit of 70 is inclusive: 70 passes and 69.9 fails. An animal paired with itself is refused
// even with full traits.
TEST(PackMenuTest, TheBreedingRule) {
    const struct {
        float affinity, trust, maturity;
        bool sameAnimal;
        float alpha;
    } cases[] = {
        {70, 70, 70, false, 0.8f},
        {69.9f, 70, 70, false, 0.2f},
        {70, 70, 69.9f, false, 0.2f},
        {100, 100, 100, true, 0.2f},
    };
    for (const auto& c : cases) {
        MenuWorld w;
        // The traits are those of the left animal toward the right one, and are set before the
        // pair is shown because the button's look is worked out then.
        w.SetTraits(1, c.sameAnimal ? 1 : 2, c.affinity, c.trust, c.maturity);
        w.ShowPair(1, c.sameAnimal ? 1 : 2);
        EXPECT_FLOAT_EQ(w.BreedAlpha(), c.alpha) << c.affinity << " " << c.maturity;
        EXPECT_FLOAT_EQ(w.Get<pl::Sprite>(kPack + "Relationships/Breed").alpha(), c.alpha);
    }
}

TEST(PackMenuTest, BreedingFromTheProfiles) {
    MenuWorld w;
    SimManager& s = w.sim();
    // Stored before the profiles open, since they read the gender from the save; 1 is shown as
    // Female.
    w.store().SetInt(packtest::PackLoadWorld::MemberKey(2, "WolfGender"), 1);
    w.SetTraits(1, 2, 53, 80, 75.5f);
    w.ShowPair(1, 2);
    EXPECT_EQ(w.Text(kPack + "Relationships/Relation/AffinityCount"), "53%");
    // Percentages are cut, not rounded, so 75.5 reads 75%, while the slider takes the same scale
    // as a fraction, 80 becoming 0.8.
    EXPECT_EQ(w.Text(kPack + "Relationships/Relation/MaturityCount"), "75%");
    EXPECT_FLOAT_EQ(w.Get<pl::Slider>(kPack + "Relationships/Relation/Trust").value(), 0.8f);
    EXPECT_EQ(w.Text(kPack + "Relationships/Left/Name"), "Fern");
    EXPECT_EQ(w.Text(kPack + "Relationships/Right/Gender"), "Female");
    ASSERT_TRUE(w.Press(kPack + "Relationships/Breed"));
    EXPECT_EQ(w.gui().tooltipTitleText->text, "BREEDING INCOMPATIBLE");
    EXPECT_EQ(w.gui().tooltipSubtext->text,
              "Relationships must have atleast 70% affinity, trust, and maturity to breed.");
    EXPECT_FALSE(w.store().HasKey("00HasEgg2"));

    w.SetTraits(1, 2, 70, 80, 75.5f);
    ASSERT_TRUE(w.Press(kPack + "Relationships/Breed")) << "the rule is read again at the press";
    // Spots 0 and 1 are taken, so the egg goes to spot 2. Its parent keys use the pack ID instead,
    // 2 + 1 = 3.
    EXPECT_EQ(w.store().GetInt("00HasEgg2"), 1);
    EXPECT_EQ(w.store().GetString("003Parent1"), "Fern");
    EXPECT_EQ(w.store().GetString("003Parent2"), "Moss");
    EXPECT_FLOAT_EQ(w.BreedAlpha(), 0.8f) << "spot 3 is still open";
    ASSERT_TRUE(w.Press(kPack + "Relationships/Breed"));
    EXPECT_EQ(w.store().GetInt("00HasEgg3"), 1);
    // The traits still satisfy the rule here; the button dims because both free spots now hold
    // eggs.
    EXPECT_FLOAT_EQ(w.BreedAlpha(), 0.2f) << "no open spot is left at level 20";
    EXPECT_TRUE(s.eggObjects[3]);
}

TEST(PackMenuTest, ReleasingAMember) {
    MenuWorld w;
    SimManager& s = w.sim();
    // Makes Fern, pack ID 1, the hunter in spot 0, so that the release also has a hunting spot to
    // clear.
    s.UpdateFollowingIndex(0, 1);
    ASSERT_TRUE(w.Press(kPack + "SubTabs/Relationships"));
    EXPECT_EQ(w.Text(kPack + "Relationships/Left/Name"), s.GetPlayerName());
    EXPECT_FALSE(w.Shown(kPack + "Relationships/Left/Release")) << "the leader has no release button";
    // No side was selected first, and the icon fills the right profile while the left keeps the
    // player.
    ASSERT_TRUE(w.Press(w.Icon(1)));
    ASSERT_TRUE(w.Shown(kPack + "Relationships/Right/Release"));
    // This press only opens the prompt; the member goes when Confirm is pressed.
    ASSERT_TRUE(w.Press(kPack + "Relationships/Right/Release"));
    EXPECT_EQ(w.Text(kPack + "Relationships/ReleasePrompt/Text"),
              "Are you sure you want to release Fern from your family permenantly?");
    ASSERT_TRUE(w.Press(kPack + "Relationships/ReleasePrompt/Cancel"));
    EXPECT_FALSE(w.Shown(kPack + "Relationships/ReleasePrompt"));
    EXPECT_TRUE(s.mateAnimals[0]);

    ASSERT_TRUE(w.Press(kPack + "Relationships/Right/Release"));
    ASSERT_TRUE(w.Press(kPack + "Relationships/ReleasePrompt/Confirm"));
    EXPECT_FALSE(s.mateAnimals[0]);
    // The key is deleted, not set to 0, so HasKey alone tells whether the spot is taken.
    EXPECT_FALSE(w.store().HasKey("00HasMate0"));
    EXPECT_EQ(s.mateFollowingIDs[0], 10);
    EXPECT_EQ(w.Text(kPack + "Companions/Spot0/Name"), "--") << "the hunting page's row is cleared too";
    EXPECT_EQ(w.Text(kPack + "Relationships/Right/Name"), "--");
    EXPECT_FALSE(w.Shown(kPack + "Relationships/Right/Release")) << "a cleared side has nobody to release";
    // A release with nobody shown does nothing.
    w.gui().ReleaseCurrentAnimal();
    // Moss, in spot 1, must outlast both the confirmed release and the empty one.
    EXPECT_TRUE(s.mateAnimals[1]);
}

}  // namespace
