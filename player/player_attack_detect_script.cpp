#include "player/player_attack_detect_script.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "player/player_controller.h"
#include "wildlife/boss_controller.h"
#include "wildlife/enemy_aggressive_script.h"

void PlayerAttackDetectScript::Start() {
    if (!myPlayerController) myPlayerController = gameObject().GetComponentInParent<PlayerController>();
}

void PlayerAttackDetectScript::OnTriggerEnter(pl::Collider& other) {
    PlayerController* player = myPlayerController.get();
    if (!player) return;
    if (CompareTag("BiteDetector")) {
        if (other.CompareTag("Enemy")) {
            if (player->isChalleningMate) {
                // TODO(contests): a bite in a fight challenge hits the challenged animal instead.
                return;
            }
            auto* enemy = other.gameObject().GetComponentInParent<EnemyAggressiveScript>();
            if (enemy) player->BiteEnemy(enemy);
        } else if (other.CompareTag("Boss")) {
            if (auto* boss = other.gameObject().GetComponentInParent<BossController>())
                player->AttackBoss(boss);
        }
    } else if (CompareTag("SwipeDetector") && other.CompareTag("Enemy")) {
        if (auto* enemy = other.gameObject().GetComponentInParent<EnemyAggressiveScript>())
            player->SwipeEnemy(enemy);
    }
}

void PlayerAttackDetectScript::Register(pl::TypeBuilder<PlayerAttackDetectScript>& t) {
    t.Field("myPlayerController", &PlayerAttackDetectScript::myPlayerController);
}
