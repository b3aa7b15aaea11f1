// Skill points: the skills page of the game menu (three trees of ten levels, the detail view with its
// unlock button) and the ability buttons each tree shows on the HUD.
#include <string>
#include <utility>

#include "core/save/save_stems.h"
#include "core/sim_manager.h"
#include "core/sim_stats_skills.h"
#include "player/player_controller.h"

namespace {

constexpr int kSkillsTab = 2;
// The three ability buttons of a tree show from these tree levels.
constexpr std::array<int, 3> kAbilityButtonLevels = {3, 6, 10};
constexpr float kLockedIconAlpha = 0.4f;
constexpr int kRunSpeedLevel = 1;  // tree 2: the animal runs 5 % faster from this level
constexpr float kRunSpeedBoost = 1.05f;
constexpr int kMaxHealthLevel = 2;  // tree 3: maximum health x 1.2 from this level

// Trees 2 and 3 are matched by number and every other value falls through to tree 1, so callers
// test IsTree first. The reference points into the live table.
std::array<SimStatsSkills::SkillClass, 10>& Upgrades(SimStatsSkills& s, int tree) {
    return tree == 2 ? s.skill2Upgrades : tree == 3 ? s.skill3Upgrades : s.skill1Upgrades;
}

// Falls back to tree 1 in the same way as Upgrades. Slot k of the array belongs to the tree level
// in kAbilityButtonLevels[k].
std::array<pl::Ref<pl::GameObject>, 3>& AbilityButtons(SimStatsSkills& s, int tree) {
    return tree == 2 ? s.skill2Buttons : tree == 3 ? s.skill3Buttons : s.skill1Buttons;
}

bool IsTree(int tree) {
    return tree >= 1 && tree <= 3;
}

}  // namespace

// Buys the next level of one tree: it checks, raises the level, saves it, redraws the tree, takes
// the point and then passes the result to the player object. The level goes up first because the
// later steps read the new value.
void SimStatsSkills::IncreaseSkillLevel(int tree) {
    SimManager& s = sim();
    // Both checks come before any indexing: tree - 1 selects the save stem, and curPackIndex goes
    // into the member key.
    if (!IsTree(tree) || !SimGameState::IsPackId(s.curPackIndex)) return;
    int& level = SkillLevel(tree);
    // With no point left or the tree at its cap, nothing is changed or saved. The cap also keeps
    // level - 1, used as an index below, inside the upgrade table.
    if (availableSkillPoints <= 0 || level >= kMaxSkillLevel) return;
    level += 1;
    s.store().SetInt(s.MemberKey(s.curPackIndex, stems::kSkillLevel[size_t(tree - 1)]), level);
    ShowSkillLevel(tree);
    SubtractSkillPoint();
    if (s.curPlayer) s.curPlayer->SetAbilityLevels(skillLevel1, skillLevel2, skillLevel3);
    // Level is already raised here, so level - 1 is the entry just bought: going from 2 to 3 reads
    // index 2, the third skill.
    s.ShowSharePopup("ABILITY UNLOCKED!", "I unlocked the " +
                                              Upgrades(*this, tree)[size_t(level - 1)].skillName + " for " +
                                              s.GetPlayerName() + "!");
    // Tests for equality, not "at least": the boost belongs to the purchase of this one level, and
    // a >= would call IncreaseRunSpeed again on every later purchase in tree 2.
    if (tree == 2 && level == kRunSpeedLevel && s.curPlayer) s.curPlayer->IncreaseRunSpeed(kRunSpeedBoost);
    // Has to follow the level change, so that the recalculation runs with the new tree 3 level in
    // place.
    if (tree == 3 && level == kMaxHealthLevel) s.CalculateMaxHealth();
}

// Takes the point without testing the count; the test for a remaining point sits in
// IncreaseSkillLevel, ahead of this call.
void SimStatsSkills::SubtractSkillPoint() {
    SimManager& s = sim();
    availableSkillPoints -= 1;
    // Without a valid pack id there is no member to save for, so the count and its label change
    // but the store is left alone.
    if (SimGameState::IsPackId(s.curPackIndex))
        s.store().SetInt(s.MemberKey(s.curPackIndex, stems::kAvailableSkillPoints), availableSkillPoints);
    if (skillPointsAvailableLabel)
        skillPointsAvailableLabel->SetText("+" + std::to_string(availableSkillPoints));
}

// Each ability button shows exactly from its level and hides below it, so that a body swap to a
// member with lower trees hides what it has not unlocked; the grid closes the gaps.
void SimStatsSkills::ShowSkillLevel(int tree) {
    if (!IsTree(tree)) return;
    const int level = SkillLevel(tree);
    auto& upgrades = Upgrades(*this, tree);
    // Icons count from 0 and levels from 1, so at level 4 the icons 0 to 3 turn fully white and 4
    // to 9 fade to the locked alpha.
    for (size_t i = 0; i < upgrades.size(); ++i)
        if (pl::Sprite* icon = upgrades[i].skillIcon.get())
            icon->SetColor(int(i) < level ? pl::Color::white() : pl::Color{1, 1, 1, kLockedIconAlpha});
    bool changed = false;
    auto& buttons = AbilityButtons(*this, tree);
    for (size_t k = 0; k < buttons.size(); ++k) {
        pl::GameObject* button = buttons[k].get();
        // At level 6 the buttons for levels 3 and 6 show and the one for level 10 stays hidden.
        const bool shown = level >= kAbilityButtonLevels[k];
        // A button already in the right state is skipped, so the grid is laid out again only when
        // at least one button really switched.
        if (!button || button->activeSelf() == shown) continue;
        button->SetActive(shown);
        changed = true;
    }
    if (changed && skillGrid) skillGrid->Reposition();
}

void SimStatsSkills::UpdateAllSkillUpgrades() {
    for (int tree = 1; tree <= 3; ++tree) ShowSkillLevel(tree);
}

// Closes the other panels before switching its own on, then refreshes the point count and the
// three trees, so changes made while the page was closed show up on opening.
void SimStatsSkills::ShowSkillPanel() {
    SimManager& s = sim();
    s.DeactivateAllPanels();
    if (s.skillPanel) s.skillPanel->SetActive(true);
    if (skillPointsAvailableLabel)
        skillPointsAvailableLabel->SetText("+" + std::to_string(availableSkillPoints));
    UpdateAllSkillUpgrades();
    s.PlayMenuClick();
    SimGameMenu::HandleButtonHighlights(kSkillsTab, s.gameMenuButtons);
}

// Shows one sub-panel and hides the rest; an index outside the array leaves the current one
// showing.
void SimStatsSkills::ToggleSkillPanel(int indexToShow) {
    if (indexToShow < 0 || size_t(indexToShow) >= skillSubPanels.size()) return;
    for (size_t i = 0; i < skillSubPanels.size(); ++i)
        if (skillSubPanels[i]) skillSubPanels[i]->SetActive(i == size_t(indexToShow));
}

void SimStatsSkills::DisplaySkillInfo(int skillType, int skillNumber) {
    // Reached by name with any numbers: one outside the trees' tables shows nothing.
    if (!IsTree(skillType) || skillNumber < 1 || skillNumber > kMaxSkillLevel) return;
    // Remembered for UnlockCurrentSkill. Stored after the range check, so a rejected call keeps
    // the previous selection.
    curSkillType = skillType;
    curSkillNumber = skillNumber;
    const SkillClass& entry = Upgrades(*this, skillType)[size_t(skillNumber - 1)];
    if (curSkillIcon && entry.skillIcon) curSkillIcon->SetSpriteName(entry.skillIcon->spriteName);
    if (curSkillTitleLabel) curSkillTitleLabel->SetText(entry.skillName);
    if (curSkillDescriptionLabel) curSkillDescriptionLabel->SetText(entry.skillDescription);
    const int next = SkillLevel(skillType);  // the level bought next, less one
    // With the tree at level 4, skill 5 is next and reads "unlock" on blue, 1 to 4 read "unlocked"
    // on green, and 6 to 10 read "locked" on grey.
    const bool isNext = skillNumber - 1 == next;
    const bool isOwned = skillNumber - 1 < next;
    if (pl::Sprite* back = skillIncreaseButton.backgroundImage.get())
        back->SetColor(isNext ? pl::Color::blue() : isOwned ? pl::Color::green() : pl::Color::grey());
    if (pl::Label* sign = skillIncreaseButton.signLabel.get())
        sign->SetText(isNext ? "unlock" : isOwned ? "unlocked" : "locked");
}

// The second call redraws the detail view from the new level, so a skill just bought changes from
// "unlock" to "unlocked". If curSkillType is no tree, both calls return without effect.
void SimStatsSkills::UnlockCurrentSkill() {
    IncreaseSkillLevel(curSkillType);
    DisplaySkillInfo(curSkillType, curSkillNumber);
}

namespace {

// Registers one method per number in the pack N. N starts at 0, hence the + 1: tree 2 with N = 0
// gives "DisplaySkill2_1", bound to DisplaySkill<2, 1>.
template <int T, int... N>
void RegisterDisplays(pl::TypeBuilder<SimManager>& t, std::integer_sequence<int, N...>) {
    (t.Method(("DisplaySkill" + std::to_string(T) + "_" + std::to_string(N + 1)).c_str(),
              &SimStatsSkills::DisplaySkill<T, N + 1>),
     ...);
}

}  // namespace

// The strings are the names by which these members are reached, so changing one breaks whatever
// still uses the old name.
void SimStatsSkills::RegisterSkillsPage(pl::TypeBuilder<SimManager>& t) {
    t.Field("skillSubPanels", &SimStatsSkills::skillSubPanels);
    t.Field("curSkillIcon", &SimStatsSkills::curSkillIcon);
    t.Field("curSkillTitleLabel", &SimStatsSkills::curSkillTitleLabel);
    t.Field("curSkillDescriptionLabel", &SimStatsSkills::curSkillDescriptionLabel);
    t.Field("skill1Buttons", &SimStatsSkills::skill1Buttons);
    t.Field("skill2Buttons", &SimStatsSkills::skill2Buttons);
    t.Field("skill3Buttons", &SimStatsSkills::skill3Buttons);
    t.Field("skillGrid", &SimStatsSkills::skillGrid);

    // The tree number is fixed as a template argument, which gives each tree its own callable
    // name.
    t.Method("IncreaseSkill1", &SimStatsSkills::IncreaseSkill<1>);
    t.Method("IncreaseSkill2", &SimStatsSkills::IncreaseSkill<2>);
    t.Method("IncreaseSkill3", &SimStatsSkills::IncreaseSkill<3>);
    t.Method("SubtractSkillPoint", &SimStatsSkills::SubtractSkillPoint);
    t.Method("UpdateSkill1Upgrades", &SimStatsSkills::UpdateSkillUpgrades<1>);
    t.Method("UpdateSkill2Upgrades", &SimStatsSkills::UpdateSkillUpgrades<2>);
    t.Method("UpdateSkill3Upgrades", &SimStatsSkills::UpdateSkillUpgrades<3>);
    t.Method("ShowSkillPanel", &SimStatsSkills::ShowSkillPanel);
    t.Method("ShowSkills1", &SimStatsSkills::ShowSkills1);
    t.Method("ShowSkills2", &SimStatsSkills::ShowSkills2);
    t.Method("ShowSkills3", &SimStatsSkills::ShowSkills3);
    t.Method("ToggleSkillPanel", &SimStatsSkills::ToggleSkillPanel);
    t.Method("DisplaySkillInfo", &SimStatsSkills::DisplaySkillInfo);
    t.Method("UnlockCurrentSkill", &SimStatsSkills::UnlockCurrentSkill);
    // The sequence length comes from kMaxSkillLevel, so the registered names follow the cap when
    // it changes.
    RegisterDisplays<1>(t, std::make_integer_sequence<int, kMaxSkillLevel>{});
    RegisterDisplays<2>(t, std::make_integer_sequence<int, kMaxSkillLevel>{});
    RegisterDisplays<3>(t, std::make_integer_sequence<int, kMaxSkillLevel>{});
}
