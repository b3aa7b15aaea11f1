/*
 * Plays the portal's sound and deactivates its object when it is collected, and holds the battle
 * manager handed to it.
 */
#include "wildlife/shadow_portal.h"

#include "platform/core/game_object.h"
#include "platform/media/audio_source.h"
#include "wildlife/boss_battle_manager.h"

void ShadowPortal::SetMyBattleManager(BossBattleManager* manager) {
    myBattleManager = manager;
}

void ShadowPortal::Collected() {
    // A portal without an audio source still disappears, only silently.
    if (auto* sound = GetComponent<pl::AudioSource>()) sound->Play();
    gameObject().SetActive(false);
}

void ShadowPortal::Register(pl::TypeBuilder<ShadowPortal>& t) {
    t.Field("myBattleManager", &ShadowPortal::myBattleManager);
    t.Method("SetMyBattleManager", &ShadowPortal::SetMyBattleManager);
    t.Method("Collected", &ShadowPortal::Collected);
}
