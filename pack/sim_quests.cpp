/*
 * Carries quests between a member's QuestGiver and the manager's panels: it fills the dialogue,
 * starts and ends quests, and reports kills, bosses and catches to the givers. The button handlers
 * take no argument and act on curQuestGiver, which ShowQuestStatus sets, so a member has to be
 * shown before they can do anything. The quest's status lives in the giver; the code here reads it
 * to choose the buttons, the reward or a refusal. Panels and labels that are not set are skipped.
 */
#include "pack/sim_quests.h"

#include "core/sim_manager.h"
#include "pack/mate_behavior_controller.h"
#include "pack/quest_animal.h"
#include "platform/core/world.h"
#include "platform/physics/physics_world.h"
#include "player/player_controller.h"

namespace {
void SetShown(const pl::Ref<pl::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
void SetText(const pl::Ref<pl::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}
}  // namespace

// Gives null both for no member and for a member without the component, so callers need a single
// test.
QuestGiver* SimQuests::GiverOf(pl::GameObject* member) {
    return member ? member->GetComponent<QuestGiver>() : nullptr;
}

// Looked up afresh on each call, so it follows any change of curQuestGiver.
QuestGiver* SimQuests::CurrentGiver() const {
    return GiverOf(sim().curQuestGiver.get());
}

// The hover panel closes even when there is no giver to interact with.
void SimQuests::ActivateQuestGiver() {
    if (QuestGiver* giver = CurrentGiver()) giver->Interact();
    sim().HideMateHoverPanel();
}

void SimQuests::DisplayQuestDialogue(MateBehaviorController* questBehaveScript,
                                     const std::string& questGiverName, const std::string& questMissionName,
                                     const std::string& quesDescription, const std::string& questObjective,
                                     const std::string& questItem, const std::string& questReward,
                                     QuestGiver::QuestStatus questStatus) {
    // Without a behaviour script the portrait keeps its last sprites, while the texts and buttons
    // below are still updated.
    if (questBehaveScript) {
        const MateBehaviorController& m = *questBehaveScript;
        // Age and colour form the sprite name: age 2 with colour 3 gives "cat2_3", and with mane
        // colour 1 "mane2_1".
        const std::string age = std::to_string(m.curAgeIndex) + "_";
        if (questGiverAnimalSprite)
            questGiverAnimalSprite->SetSpriteName("cat" + age + std::to_string(m.mateColorIndex));
        if (questGiverAnimalManeSprite) {
            questGiverAnimalManeSprite->SetSpriteName("mane" + age + std::to_string(m.mateColorManeIndex));
            // Females have no mane.
            questGiverAnimalManeSprite->SetEnabled(m.genderIndex != 1);
        }
    }
    SetShown(questDescriptionPanel, true);
    SetText(questGiverNameLabel, questGiverName);
    SetText(questMissionNameLabel, questMissionName);
    SetText(quesDescriptionLabel, quesDescription);
    SetText(questObjectiveLabel, questObjective);
    SetText(questItemLabel, questItem);
    // The reward arrives as text, so "50" is shown as "50xp".
    SetText(questRewardLabel, questReward + "xp");
    using Status = QuestGiver::QuestStatus;
    // Completed and failed share the finish buttons. The three sets exclude one another, and an
    // idle quest turns all of them off.
    const bool ended = questStatus == Status::completed || questStatus == Status::failed;
    SetShown(questStartButtonsPanel, questStatus == Status::readyToStart);
    SetShown(questFinishedButtonsPanel, ended);
    SetShown(questDismissButtonsPanel, questStatus == Status::inProgress);
}

void SimQuests::AcceptQuest() {
    QuestGiver* giver = CurrentGiver();
    // Only an offered quest is taken: a second press would spawn its items again.
    if (giver && giver->isInitialized && giver->myQuestStatus == QuestGiver::QuestStatus::readyToStart)
        giver->BeginQuest();
    // The panels close whether or not the quest was taken.
    HideAllQuestActions();
    HideQuest();
}

// With no giver, or a quest neither completed nor failed, it returns early and leaves the panels
// as they are. A failed quest passes 0 experience, so the call serves for its message.
void SimQuests::FinishQuest() {
    SimManager& s = sim();
    QuestGiver* giver = CurrentGiver();
    if (!giver) return;
    using Status = QuestGiver::QuestStatus;
    // A quest still running has no reward to take.
    if (giver->myQuestStatus == Status::failed)
        s.GainExperience(0, " Quest Failed!");
    else if (giver->myQuestStatus == Status::completed)
        s.GainExperience(giver->questExperienceGain, " Quest Completed!");
    else
        return;
    // Comes after the reward, so the status and the experience are read before the giver ends its
    // quest.
    giver->FinishQuest();
    HideAllQuestActions();
}

void SimQuests::GetQuestPanel(QuestGiver* giver, int packID) {
    if (!giver) return;
    SimManager& s = sim();
    // Static because the lambda returns a reference to it; a list local to the lambda would be
    // gone by the time the caller read it.
    static const std::vector<pl::Ref<pl::Sprite>> kNone;
    // The two icon lists are checked apart, so one may be shorter than the other. With six sets,
    // pack IDs -1 and 6 both give the empty list. The reference return type is written out because
    // a deduced one would copy the vector.
    auto sprites =
        [packID](
            const std::vector<SimPackLife::QuestIcons>& sets) -> const std::vector<pl::Ref<pl::Sprite>>& {
        return packID >= 0 && size_t(packID) < sets.size() ? sets[size_t(packID)].questSprites : kNone;
    };
    giver->SetQuestIcons(sprites(s.allQuestIcons), sprites(s.mini_allQuestIcons));
}

void SimQuests::HideQuest() {
    SetShown(questDescriptionPanel, false);
}

void SimQuests::HideAllQuestActions() {
    // Tests the panel's own switch, so it is turned off even while a parent hides it.
    if (questDescriptionPanel && questDescriptionPanel->activeSelf()) HideQuest();
    SetShown(questHoverPanel, false);
}

void SimQuests::DisplayQuestActions(pl::GameObject* questGiver) {
    SimManager& s = sim();
    // Runs before the tests below, so this member becomes the current giver even if the hover
    // panel stays shut.
    s.ShowQuestStatus(questGiver);
    QuestGiver* giver = GiverOf(questGiver);
    // The panel opens only in the den, and only for a giver that is set up and not idle.
    if (!giver || giver->myQuestStatus == QuestGiver::QuestStatus::idle || !giver->isInitialized ||
        !s.isInDen)
        return;
    if (questHoverScript) questHoverScript->SetTarget(giver->interactButtonTarget.get());
    SetShown(questHoverPanel, true);
}

// Searches upwards from the caught object, which may be a child part of the quest animal. An
// animal without a giver is left in the world.
void SimQuests::CaughtQuestItem(pl::GameObject* caughtItem) {
    QuestAnimal* animal = caughtItem ? caughtItem->GetComponentInParent<QuestAnimal>() : nullptr;
    if (!animal || !animal->originQuestGiver) return;
    animal->originQuestGiver->CaughtQuestItem();
    if (questCaughtEffect) {
        questCaughtEffect->transform().SetPosition(animal->transform().position());
        questCaughtEffect->Play();
    }
    // Destroyed last, since the giver and the effect's position are both read from the animal
    // above.
    sim().world().Destroy(animal->gameObject());
}

// Each call creates a new QuestSpot object and returns its transform, so the result is never null.
pl::Transform* SimQuests::GetFreeMissionSpot() {
    SimManager& s = sim();
    pl::World& world = s.world();
    auto& physics = world.Service<pl::PhysicsWorld>();
    // The fallback if no ray succeeds; without a player it is the world's origin.
    pl::Vector3 at = s.curPlayer ? s.curPlayer->transform().position() : pl::Vector3::zero();
    bool found = false;
    // A world with no ground in the square would search for ever: after 100 rays the player's spot serves.
    for (int tries = 0; tries < kMaxSpotTries && !found; ++tries) {
        // The square is centred on the world's origin, not on the player, so a spot can be far
        // from where the player stands.
        const float x = world.random().Range(-kSpotSquare, kSpotSquare);
        const float z = world.random().Range(-kSpotSquare, kSpotSquare);
        pl::RaycastHit hit;
        // Triggers are ignored so that an invisible volume does not stop the ray. The first solid
        // hit must be Ground itself: anything else lying over it costs a try.
        if (physics.Raycast({x, kSpotRayHeight, z}, pl::Vector3::down(), hit, kSpotRayLength,
                            static_cast<std::uint32_t>(s.newMask), pl::QueryTriggerInteraction::Ignore) &&
            hit.tag() == "Ground") {
            at = {x, hit.point.y, z};
            found = true;
        }
    }
    if (!found) world.log().Debug("no ground for a quest spot after 100 tries; the player's position serves");
    pl::GameObject& spot = world.CreateObject("QuestSpot");
    spot.transform().SetPosition(at);
    return &spot.transform();
}

// Asks each mate that has a giver, dead or at home included, and leaves it to the giver to decide
// whether the kill counts.
void SimQuests::CheckQuestKills(int enemyIndex, const std::string& enemyType) {
    for (const auto& mate : sim().mateAnimals)
        if (QuestGiver* giver = GiverOf(mate.get())) giver->CheckForEnemyMatch(enemyIndex, enemyType);
}

// The same walk as for kills, but matched by boss index alone.
void SimQuests::CheckQuestBosses(int bossIndex) {
    for (const auto& mate : sim().mateAnimals)
        if (QuestGiver* giver = GiverOf(mate.get())) giver->CheckForBossMatch(bossIndex);
}

void SimQuests::RegisterFacet(pl::TypeBuilder<SimManager>& t) {
    t.Field("questHoverPanel", &SimQuests::questHoverPanel);
    t.Field("questHoverScript", &SimQuests::questHoverScript);
    t.Field("questDescriptionPanel", &SimQuests::questDescriptionPanel);
    t.Field("questGiverAnimalSprite", &SimQuests::questGiverAnimalSprite);
    t.Field("questGiverAnimalManeSprite", &SimQuests::questGiverAnimalManeSprite);
    t.Field("questGiverNameLabel", &SimQuests::questGiverNameLabel);
    t.Field("questMissionNameLabel", &SimQuests::questMissionNameLabel);
    t.Field("quesDescriptionLabel", &SimQuests::quesDescriptionLabel);
    t.Field("questObjectiveLabel", &SimQuests::questObjectiveLabel);
    t.Field("questItemLabel", &SimQuests::questItemLabel);
    t.Field("questRewardLabel", &SimQuests::questRewardLabel);
    t.Field("questStartButtonsPanel", &SimQuests::questStartButtonsPanel);
    t.Field("questFinishedButtonsPanel", &SimQuests::questFinishedButtonsPanel);
    t.Field("questDismissButtonsPanel", &SimQuests::questDismissButtonsPanel);
    t.Field("questCaughtEffect", &SimQuests::questCaughtEffect);
    t.Method("ActivateQuestGiver", &SimQuests::ActivateQuestGiver);
    t.Method("AcceptQuest", &SimQuests::AcceptQuest);
    t.Method("FinishQuest", &SimQuests::FinishQuest);
    t.Method("HideQuest", &SimQuests::HideQuest);
    t.Method("HideAllQuestActions", &SimQuests::HideAllQuestActions);
    // The one method bound here that takes an argument. CheckQuestKills is not bound, so it cannot
    // be reached by name through this table.
    t.Method("CheckQuestBosses", &SimQuests::CheckQuestBosses);
}
