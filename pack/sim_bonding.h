#pragma once
// The manager's part of bonding with wild animals: the animal the interact button bonds with,
// whether the family has room for another member, and the animal interaction panel where a bond
// mission is offered and ends with the animal's words.
#include <string>

#include "core/sim_facet.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

class EnemyBehaviorController;

class SimBonding : public SimFacet<SimBonding> {
public:
    pl::Ref<EnemyBehaviorController> curInteractEnemy;

    pl::Ref<pl::GameObject> enemyInteract_Panel;
    pl::Ref<pl::GameObject> enemyInteract_StartButtons;  // while a bond mission is offered
    pl::Ref<pl::GameObject> enemyInteract_FullButton;    // the single leave button
    pl::Ref<pl::GameObject> enemyInteract_BondButtons;   // the animal agrees to join
    pl::Ref<pl::Sprite> enemyInteract_AnimalPic;
    pl::Ref<pl::Sprite> enemyInteract_ManePic;
    pl::Ref<pl::Label> enemyInteract_NameLabel;
    pl::Ref<pl::Label> enemyInteract_DescriptionLabel;

    // True while some mate spot is unlocked by the highest level and holds neither member nor egg.
    bool CheckForOpenSpot();
    void SetInteractEnemy(EnemyBehaviorController* enemy);
    // A bond mission done: the panel shows curInteractEnemy's portrait, the offered name and these
    // words, with the bond buttons in place of the start and leave buttons.
    void ShowBondOffer(const std::string& words) { ShowBondOutcome(words, true); }
    // A bond mission failed: the same panel with these words and only the leave button.
    void ShowBondRefusal(const std::string& words) { ShowBondOutcome(words, false); }

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);

private:
    void ShowBondOutcome(const std::string& words, bool agreed);
};
