#pragma once
// Every stem of the saved progress, by scope. Keys are composed from these by SaveKey only; no
// feature writes a stem as a literal of its own.
#include <array>
#include <string_view>

namespace stems {

// Global keys.
inline constexpr std::string_view kSavedGameIndex = "SavedGameIndex";
inline constexpr std::string_view kFormationIndex = "FormationIndex";
inline constexpr std::string_view kMission = "Mission";  // "Mission" i, and "Mission" i "Kills"
inline constexpr std::string_view kKills = "Kills";
inline constexpr std::string_view kAnimal = "Animal";  // "Animal" n "Level"
inline constexpr std::string_view kLevel = "Level";
inline constexpr std::string_view kCameraStyle = "CameraStyle";
inline constexpr std::string_view kCaustics = "Caustics";
inline constexpr std::string_view kHuntersAddAnimalToPack = "Hunters_AddAnimalToPack";
inline constexpr std::string_view kToolTipSetAnimalAlarmed = "ToolTip_SetAnimalAlarmed";
inline constexpr std::string_view kAnimalNameTyped = "animalname";

// Slot keys (slot + stem, index last).
inline constexpr std::string_view kAnimalIndex = "AnimalIndex";
inline constexpr std::string_view kFactionData = "FactionData";
inline constexpr std::string_view kMemberData = "MemberData";
inline constexpr std::string_view kSeenInstructions = "SeenInstructions";
inline constexpr std::string_view kSavedGameName = "SavedGameName";
inline constexpr std::string_view kActivateShadows = "ActivateShadows";
inline constexpr std::string_view kActivateBlood = "ActivateBlood";
inline constexpr std::string_view kActivateLockedCamera = "ActivateLockedCamera";
inline constexpr std::string_view kDeactivateTooltips = "DeactivateTooltips";
inline constexpr std::string_view kActivateMusic = "ActivateMusic";
inline constexpr std::string_view kActivateReflections = "ActivateReflections";
inline constexpr std::string_view kDeactivatePostProcessing = "DeactivatePostProcessing";
inline constexpr std::string_view kViewDistanceSettings = "ViewDistanceSettings";
inline constexpr std::string_view kFloraDistanceSettings = "FloraDistanceSettings";
inline constexpr std::string_view kFloraQualitySettings = "FloraQualitySettings";
inline constexpr std::string_view kQualitySettings = "QualitySettings";
inline constexpr std::string_view kRotationSpeedSettings = "RotationSpeedSettings";
inline constexpr std::string_view kUITransparencySettings = "UITransparencySettings";
inline constexpr std::string_view kGameVolume = "GameVolume";
inline constexpr std::string_view kMusicVolume = "MusicVolume";
inline constexpr std::string_view kUIVolume = "UIVolume";
inline constexpr std::string_view kWaterQuality = "WaterQuality";
inline constexpr std::string_view kMaterial = "Material";
inline constexpr std::string_view kBossPowers = "BossPowers";
inline constexpr std::string_view kBreakableRock = "Breakable Rock";
inline constexpr std::string_view kToolTipCollectMaterial = "ToolTip_CollectMaterial";  // + material 0..3
inline constexpr std::string_view kToolTipAttemptBuildObject = "ToolTip_AttemptBuildObject";
inline constexpr std::string_view kToolTipEnteredBossArea = "ToolTip_EnteredBossArea";
inline constexpr std::string_view kToolTipFindMateTip = "ToolTip_FindMateTip";
inline constexpr std::string_view kToolTipMakeBond = "ToolTip_MakeBond";
inline constexpr std::string_view kToolTipShowMapPanel = "ToolTip_ShowMapPanel";

// Species keys (slot + species + stem, index last).
inline constexpr std::string_view kCustomizedWolf = "CustomizedWolf";
inline constexpr std::string_view kCurrentDen = "CurrentDen";
inline constexpr std::string_view kDensDiscovered = "DensDiscovered";
inline constexpr std::string_view kTreatCount = "TreatCount";
inline constexpr std::string_view kTotalTreatsFed = "TotalTreatsFed";
inline constexpr std::string_view kPounceCount = "PounceCount";
inline constexpr std::string_view kAnimalsKilled = "AnimalsKilled";
inline constexpr std::string_view kDenPrey = "DenPrey";
inline constexpr std::string_view kAchievement = "Achievement";
inline constexpr std::string_view kHasMate = "HasMate";
inline constexpr std::string_view kHasEgg = "HasEgg";
inline constexpr std::string_view kEggSpotIndex = "EggSpotIndex";
inline constexpr std::string_view kEggTimer = "EggTimer";
inline constexpr std::string_view kBuildObject = "BuildObject";

// Roster keys (slot + species + natural order index or follow slot + stem).
// The "Wolf" stems serve every species; saved games hold these texts, so they stay as they are.
inline constexpr std::string_view kWolfPackIndex = "WolfPackIndex";
inline constexpr std::string_view kWolfFollowIndex = "WolfFollowIndex";

// Member keys (slot + species + pack ID + stem).
// The "Wolf" stems serve every species; saved games hold these texts, so they stay as they are.
inline constexpr std::string_view kWolfLevel = "WolfLevel";
inline constexpr std::string_view kWolfExperience = "WolfExperience";
inline constexpr std::string_view kWolfGender = "WolfGender";
inline constexpr std::string_view kWolfColor = "WolfColor";
inline constexpr std::string_view kWolfManeColor = "WolfManeColor";
inline constexpr std::string_view kWolfAge = "WolfAge";
inline constexpr std::string_view kStartingAge = "StartingAge";
inline constexpr std::string_view kJoinDate = "JoinDate";
inline constexpr std::string_view kWolfTint = "WolfTint";
inline constexpr std::string_view kWolfPitch = "WolfPitch";
inline constexpr std::string_view kEarSize = "EarSize";
inline constexpr std::string_view kTailSize = "TailSize";
inline constexpr std::string_view kHeadSize = "HeadSize";
inline constexpr std::string_view kSnoutSize = "SnoutSize";
inline constexpr std::string_view kPawSize = "PawSize";
inline constexpr std::string_view kHeightSize = "HeightSize";
inline constexpr std::string_view kEarSlider = "EarSlider";
inline constexpr std::string_view kTailSlider = "TailSlider";
inline constexpr std::string_view kHeadSlider = "HeadSlider";
inline constexpr std::string_view kPawSlider = "PawSlider";
inline constexpr std::string_view kHeightSlider = "HeightSlider";
inline constexpr std::string_view kAnimalName = "AnimalName";
inline constexpr std::string_view kAvailableStatPoints = "AvailableStatPoints";
inline constexpr std::string_view kAvailableSkillPoints = "AvailableSkillPoints";
inline constexpr std::string_view kAvailableBuffPoints = "AvailableBuffPoints";
inline constexpr std::string_view kParent1 = "Parent1";
inline constexpr std::string_view kParent2 = "Parent2";
// The four stat levels and the three skill-tree levels, by number - 1.
inline constexpr std::array<std::string_view, 4> kStatEffectIncreaseAmount = {
    "Stat_1_EffectIncreaseAmount", "Stat_2_EffectIncreaseAmount", "Stat_3_EffectIncreaseAmount",
    "Stat_4_EffectIncreaseAmount"};
inline constexpr std::array<std::string_view, 3> kSkillLevel = {"Skill_1_Level", "Skill_2_Level",
                                                                "Skill_3_Level"};

// Quest keys (slot + quest giver's name + stem; the level also takes the quest item index).
inline constexpr std::string_view kQuestStatus = "QuestStatus";
inline constexpr std::string_view kQuestType = "QuestType";
inline constexpr std::string_view kQuestItem = "QuestItem";
inline constexpr std::string_view kQuestCurCompletion = "QuestCurCompletion";
inline constexpr std::string_view kQuestLevel = "QuestLevel";

// Nest keys (stem + nest index + slot).
inline constexpr std::string_view kNestBuilt = "NestBuilt";
inline constexpr std::string_view kNestCompletion = "NestCompletion";

}  // namespace stems
