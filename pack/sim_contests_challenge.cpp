// The fight challenge: a tug meter from 0.5 that each of the player's bites on the opponent pushes
// up and each of the opponent's hits pulls down; past 1 the player wins, below 0 the opponent.
// There is no time limit.
#include "core/sim_manager.h"
#include "pack/mate_behavior_controller.h"
#include "pack/sim_contests.h"
#include "player/player_controller.h"
#include "wildlife/enemy_behavior_controller.h"

void SimContests::ChallengeMate() {
    if (isChallenging) return;
    MateBehaviorController* mate = sim().SpotMember(sim().mateTouchIndex);
    if (!mate) return;
    isChallengingMate = true;
    curChallengeMate = mate;
    mate->BeginChallenge();
    StartChallenge(mate->gameObject());
    ShowMatePortrait(*mate, challenge_MateSprite.get(), challenge_MateManeSprite.get());
    sim().HideMateHoverPanel();
}

void SimContests::ChallengeEnemy() {
    if (isChallenging) return;
    EnemyBehaviorController* enemy = sim().curInteractEnemy.get();
    if (!enemy) return;
    isChallengingMate = false;
    enemy->BeginChallenge();
    StartChallenge(enemy->gameObject());
    // The wild animal's portrait alone: a member's mane from an earlier challenge must not stay on it.
    ShowEnemyPortrait(challenge_MateSprite.get(), nullptr);
    if (challenge_MateManeSprite) challenge_MateManeSprite->gameObject().SetActive(false);
}

void SimContests::StartChallenge(pl::GameObject& opponent) {
    SimManager& s = sim();
    isChallenging = true;
    SetTug(kTugStart);
    if (s.curPlayer) s.curPlayer->BeginChallenge(&opponent);
    ShowPlayerPortrait(challenge_PlayerSprite.get(), challenge_PlayerManeSprite.get());
    if (challengePanel) challengePanel->SetActive(true);
}

void SimContests::SetTug(float value) {
    SetMeter(challengeMateCompletion, challengeCompletionSlider.get(), value);
}

void SimContests::PlayerChallengeHitSuccessful() {
    // A bite that lands after the end is an ordinary bite, and scores nothing.
    if (!isChallenging) return;
    SetTug(challengeMateCompletion + kTugBite);
    if (challengeMateCompletion > 1) ChallengeFinished(true);
}

void SimContests::MateChallengeHitSuccessful() {
    if (!isChallenging) return;
    SetTug(challengeMateCompletion - kTugHit);
    if (challengeMateCompletion < 0) ChallengeFinished(false);
}

void SimContests::ChallengeFinished(bool didWin) {
    if (!isChallenging) return;
    SimManager& s = sim();
    isChallenging = false;
    if (challengePanel) challengePanel->SetActive(false);
    // The player's lock-on and its hidden run button end with either opponent.
    if (s.curPlayer) s.curPlayer->EndChallenge();
    if (!isChallengingMate) {
        // A loser stops scoring too and sits to roar its threat; the leave button decides what follows.
        if (!didWin && s.curInteractEnemy) s.curInteractEnemy->EndChallenge();
        if (didWin)
            s.ChallengeEnemySuccessful();
        else
            s.ChallengeEnemyFailed();
        return;
    }
    MateBehaviorController* mate = curChallengeMate.get();
    if (!mate) return;
    mate->EndChallenge();
    const int spot = mate->mateOrderIndex;
    if (didWin)
        s.RewardMember(spot, "", 2, 1, kChallengeWinExperience, " Defeated!");
    else
        s.GainExperience(kChallengeLossExperience, " " + SpotName(spot) + " was too strong!");
}

void SimContests::RegisterChallenge(pl::TypeBuilder<SimManager>& t) {
    t.Field("challengePanel", &SimContests::challengePanel);
    t.Field("challenge_PlayerSprite", &SimContests::challenge_PlayerSprite);
    t.Field("challenge_PlayerManeSprite", &SimContests::challenge_PlayerManeSprite);
    t.Field("challenge_MateSprite", &SimContests::challenge_MateSprite);
    t.Field("challenge_MateManeSprite", &SimContests::challenge_MateManeSprite);
    t.Field("challengeCompletionSlider", &SimContests::challengeCompletionSlider);
    t.Field("challengeTimerSlider", &SimContests::challengeTimerSlider);
    t.Field("curChallengeMate", &SimContests::curChallengeMate);
    t.Field("isChallenging", &SimContests::isChallenging);
    t.Field("isChallengingMate", &SimContests::isChallengingMate);
    t.Field("challengeMateCompletion", &SimContests::challengeMateCompletion);
    t.Method("ChallengeMate", &SimContests::ChallengeMate);
    t.Method("ChallengeEnemy", &SimContests::ChallengeEnemy);
    t.Method("PlayerChallengeHitSuccessful", &SimContests::PlayerChallengeHitSuccessful);
    t.Method("MateChallengeHitSuccessful", &SimContests::MateChallengeHitSuccessful);
    t.Method("ChallengeFinished", &SimContests::ChallengeFinished);
}
