#pragma once
// The manager's part of bonding with wild animals: the animal the interact button bonds with,
// whether the family has room for another member, the animal interaction panel where a bond
// mission is offered and ends with the animal's words, the missions' starts, the bond itself
// (sim_bonding_make.cpp) and the bond action panel (sim_bonding_actions.cpp).
#include <string>
#include <vector>

#include "core/sim_facet.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

class EnemyBehaviorController;

class SimBonding : public SimFacet<SimBonding> {
public:
    static constexpr int kNoBondSpot = -1;
    static constexpr int kBondActionsToJoin = 3;  // right actions on the bond action panel
    static constexpr int kMinJoinLevel = 5, kMaxJoinLevel = 100;

    int currentBondIndex = kNoBondSpot;  // the mate spot the next bond fills
    pl::Ref<EnemyBehaviorController> curInteractEnemy;
    int curBondTypeIndex = 0;  // the offered mission, an EnemyBondScript::BondType
    pl::Ref<pl::Transform> curBondTarget;

    pl::Ref<pl::GameObject> enemyInteract_Panel;
    pl::Ref<pl::GameObject> enemyInteract_StartButtons;  // while a bond mission is offered
    pl::Ref<pl::GameObject> enemyInteract_FullButton;    // the single leave button
    pl::Ref<pl::GameObject> enemyInteract_BondButtons;   // the animal agrees to join
    pl::Ref<pl::Sprite> enemyInteract_AnimalPic;
    pl::Ref<pl::Sprite> enemyInteract_ManePic;
    pl::Ref<pl::Label> enemyInteract_NameLabel;
    pl::Ref<pl::Label> enemyInteract_DescriptionLabel;

    // The bond action panel (its follow script and isBonding belong to the HUD).
    pl::Ref<pl::Label> bondPanelLabel;
    pl::Ref<pl::Sprite> bondPanelActionSprite;
    std::vector<pl::Ref<pl::Sprite>> bondPanelCompletionSprites;
    int bondCompletion = 0;
    int bondActionIndex = 0;

    // True while some mate spot is unlocked by the highest level and holds neither member nor egg.
    bool CheckForOpenSpot();
    void SetInteractEnemy(EnemyBehaviorController* enemy);
    // The bond button of a floating panel: its animal becomes the one the panel and the bond are about.
    void SetCurrentBondTarget(pl::GameObject* target);

    // --- the interaction panel (sim_bonding.cpp) ---
    // Opens the panel on curInteractEnemy with a new name and, while there is room, a new mission.
    void InteractWithEnemy();
    void StartBondMission();
    // The offer refused: the animal attacks.
    void CancelBondMission();
    void BondWithCurrentEnemy();
    // The leave button: the panel goes and a seated animal gets up and wanders again.
    void LeaveEnemyInteraction();

    // --- missions and outcomes (sim_bonding_panel.cpp) ---
    void FeedEnemyTreat();
    void CleanEnemy();
    void TweenCameraToEnemy(EnemyBehaviorController* enemy);
    void ChallengeEnemySuccessful();
    void ChallengeEnemyFailed();
    void BondRacingWon();
    void BondRacingLost();
    void SingingWithEnemySucceeded();
    void SingingWithEnemyFailed();
    // The roar contest's end with a wild animal: won when the player's meter reached the animal's.
    void ShowRoarOutcome(bool won);
    // A bond mission done: the panel shows curInteractEnemy's portrait, the offered name and these
    // words; an animal that agrees shows the bond buttons, one that refuses only the leave button.
    void ShowBondOffer(const std::string& words, bool agreed = true);

    // --- the bond (sim_bonding_make.cpp) ---
    // curBondTarget joins the pack in the lowest free unlocked mate spot; without one the panel says
    // there is no room and the animal stays as it is.
    void MakeBond();
    // Unspent points a member joining at `level` starts with.
    static int JoinStatPoints(int level);
    static int JoinBuffPoints(int level);
    static int JoinSkillPoints(int level);

    // --- the bond action panel (sim_bonding_actions.cpp) ---
    void ShowRandomBondAction();
    void CheckBondAction(int checkIndex);

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);

private:
    // The interaction's animal while it is out in the world; none when missing or back in its pool.
    EnemyBehaviorController* LiveInteractEnemy() const;
    // The lowest mate spot that is unlocked and holds neither member nor egg, or kNoBondSpot.
    int LowestOpenSpot();
    // The panel open on curInteractEnemy: portrait, mane, offered name and words, and which of the
    // three button groups shows.
    void ShowInteractPanel(const std::string& words, bool start, bool leave, bool bond);
    // No free spot: the words say so and the player may only leave.
    void ShowNoRoom();
    // The species' display name, offered when the designers gave no names.
    std::string SpeciesName() const;
    static void RegisterPanel(pl::TypeBuilder<SimManager>& t);
    static void RegisterActions(pl::TypeBuilder<SimManager>& t);
};
