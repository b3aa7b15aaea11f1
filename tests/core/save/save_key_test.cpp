/*
 * Pins the exact text of save keys: numbers and stems are joined without separators, so the order
 * of the parts is the format. A changed text would no longer find values saved under the old one.
 * Slot, species and member numbers come first, whereas global and nest keys start with the stem
 * and so belong to no slot.
 */
#include "core/save/save_key.h"

#include <gtest/gtest.h>

#include "core/save/save_stems.h"

namespace {

struct KeyCase {
    std::string built;
    std::string expected;
};

TEST(SaveKeyTest, ComposesEveryScope) {
    // Zeros are written out, and two trailing indexes run together: 2 and 5 give 25. Entry 3 of
    // kStatEffectIncreaseAmount is Stat_4, as the array counts from 0 and the text from 1.
    const KeyCase cases[] = {
        {SaveKey::Global(stems::kSavedGameIndex), "SavedGameIndex"},
        {SaveKey::Global(stems::kMission, 1, stems::kKills), "Mission1Kills"},
        {SaveKey::Global(stems::kMission, 2), "Mission2"},
        {SaveKey::Global(stems::kAnimal, 12, stems::kLevel), "Animal12Level"},
        {SaveKey::Slot(2, stems::kQualitySettings), "2QualitySettings"},
        {SaveKey::Slot(2, stems::kMaterial, 3), "2Material3"},
        {SaveKey::Slot(4, stems::kMemberData, 7), "4MemberData7"},
        {SaveKey::Slot(0, stems::kBreakableRock, 11), "0Breakable Rock11"},
        {SaveKey::Species(2, 3, stems::kCurrentDen), "23CurrentDen"},
        {SaveKey::Species(2, 3, stems::kHasMate, 4), "23HasMate4"},
        {SaveKey::Species(1, 0, stems::kBuildObject, 2, 5), "10BuildObject25"},
        {SaveKey::Member(2, 3, 4, stems::kWolfLevel), "234WolfLevel"},
        {SaveKey::Member(0, 0, 0, stems::kStatEffectIncreaseAmount[3]), "000Stat_4_EffectIncreaseAmount"},
        {SaveKey::Roster(2, 3, 0, stems::kWolfPackIndex), "230WolfPackIndex"},
        {SaveKey::Roster(2, 3, 1, stems::kWolfFollowIndex), "231WolfFollowIndex"},
        {SaveKey::Quest(2, "Bo", stems::kQuestStatus), "2BoQuestStatus"},
        {SaveKey::QuestLevel(2, "Bo", 1), "2Bo1QuestLevel"},
        {SaveKey::Nest(stems::kNestBuilt, 1, 2), "NestBuilt12"},
        {SaveKey::Nest(stems::kNestCompletion, 3, 0), "NestCompletion30"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.built, c.expected);
}

}  // namespace
