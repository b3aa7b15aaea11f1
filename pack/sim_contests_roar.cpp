// The roar contest: for 10 s the player mashes its roar meter up while the opponent's rises by
// random amounts, both leaking a hundredth every tenth of a second; the louder roar wins, and a
// tie goes to the player.
#include "core/sim_manager.h"
#include "pack/mate_behavior_controller.h"
#include "pack/sim_contests.h"
#include "platform/core/world.h"
#include "player/player_controller.h"
#include "wildlife/enemy_behavior_controller.h"
#include "world/audio_manager.h"

namespace {
// The volume is set first so that the sound starts at its new loudness. The roar meters come in
// here as they are, without a clamp to 1.
void PlayAt(pl::AudioSource* source, float volume) {
    if (!source) return;
    source->SetVolume(volume);
    source->Play();
}
}  // namespace

// The flag must be set before the call: SetUpRoarChallenge picks the opponent by it, and
// EndRoarChallenge picks the outcome by it.
void SimContests::RoarWithMate() {
    isRoaringWithMate = true;
    SetUpRoarChallenge();
}

void SimContests::RoarWithEnemy() {
    isRoaringWithMate = false;
    SetUpRoarChallenge();
}

// Finds and readies the opponent, resets both meters, then starts two repeating calls and one
// delayed call that ends the contest. What is switched here (GUI, member actions, slowed time) is
// switched back in EndRoarChallenge, so a change to one needs its counterpart in the other.
void SimContests::SetUpRoarChallenge() {
    // One contest at a time: a second set of repeating calls would double both meters' pace.
    if (roarRunning_) return;
    SimManager& s = sim();
    if (isRoaringWithMate) {
        MateBehaviorController* mate = s.SpotMember(s.mateTouchIndex);
        if (!mate) return;
        curRoaringMate = mate;
        mate->Sit();
        mate->PrepareRoarChallenge();
        ShowMatePortrait(*mate, roarOpponentPic.get(), roarOpponentManePic.get());
    } else {
        EnemyBehaviorController* enemy = s.curInteractEnemy.get();
        if (!enemy) return;
        enemy->Sit();
        enemy->PrepareRoarChallenge();
        ShowEnemyPortrait(roarOpponentPic.get(), roarOpponentManePic.get());
    }
    // Set only once an opponent is found. The early returns above leave the GUI up and no contest
    // marked as running.
    roarRunning_ = true;
    if (s.allGUIObjects) s.allGUIObjects->SetActive(false);
    // Silent during the mashing; EndRoarChallenge gives this source the final meter as its volume.
    if (roaringAudioSource) roaringAudioSource->SetVolume(0);
    if (roaringPanel) roaringPanel->SetActive(true);
    SetMeter(playerRoarAmount, playerRoarMeter_Slider.get(), 0);
    SetMeter(opponentRoarAmount, opponentRoarMeter_Slider.get(), 0);
    s.HoldMateActions();
    s.HideMateHoverPanel();
    if (s.curPlayer) s.curPlayer->PrepareRoarChallenge();
    // Each gain lies between 0 and 0.1. Evenly spread, that averages 0.05 every half second, or
    // 0.1 a second, which the player matches with five presses a second at 0.02 each.
    s.InvokeRepeating("AddRandomToOpponentRoar", kOpponentRoarSeconds, kOpponentRoarSeconds);
    s.InvokeRepeating("DepleteRoarMeters", kDepleteSeconds, kDepleteSeconds);
    s.StartTimerTween(kRoarSeconds);
    s.Invoke("EndRoarChallenge", kRoarSeconds);
    if (AudioManager* audio = AudioManager::instance.get()) audio->SlowTime();
}

void SimContests::AddToRoarMeter() {
    if (!roarRunning_) return;
    // There is no upper bound, so the meter can pass 1, and the same value becomes the pitch of
    // the mashing sound.
    SetMeter(playerRoarAmount, playerRoarMeter_Slider.get(), playerRoarAmount + kMashAmount);
    PlayMashSound(playerRoarAmount);
}

void SimContests::AddRandomToOpponentRoar() {
    const float gain = sim().world().random().Range(0.0f, kOpponentRoarMax);
    SetMeter(opponentRoarAmount, opponentRoarMeter_Slider.get(), opponentRoarAmount + gain);
}

// The leak is a share of the meter, not a fixed step: 0.5 drops by 0.005 to 0.495, and an empty
// meter stays at 0 instead of going negative. The fuller the meter, the more it loses. Near 1 it
// loses about 0.1 a second, so five presses a second only just hold it there.
void SimContests::DepleteRoarMeters() {
    SetMeter(playerRoarAmount, playerRoarMeter_Slider.get(),
             playerRoarAmount - playerRoarAmount * kDepleteShare);
    SetMeter(opponentRoarAmount, opponentRoarMeter_Slider.get(),
             opponentRoarAmount - opponentRoarAmount * kDepleteShare);
}

// Closes the contest first and judges it afterwards, so the GUI, the member actions and normal
// time come back even when the opponent is gone. Once the flag is cleared, a second call does
// nothing.
void SimContests::EndRoarChallenge() {
    if (!roarRunning_) return;
    SimManager& s = sim();
    roarRunning_ = false;
    if (s.allGUIObjects) s.allGUIObjects->SetActive(true);
    // Repeating calls go on until they are cancelled. Left running, they would keep moving the
    // meters after the contest and add to the next one's set.
    s.CancelInvoke("AddRandomToOpponentRoar");
    s.CancelInvoke("DepleteRoarMeters");
    s.AllowMateAction();
    if (s.curPlayer) s.curPlayer->RoarChallengeFinished();
    if (AudioManager* audio = AudioManager::instance.get()) audio->NormalTime();
    // Both roars play at the strength reached, so the player hears who was louder.
    PlayAt(roaringAudioSource.get(), playerRoarAmount);
    PlayAt(opponentRoaringAudioSource.get(), opponentRoarAmount);
    if (roaringPanel) roaringPanel->SetActive(false);

    // Neither meter is reset before this comparison. If both are still 0, the player wins.
    const bool won = playerRoarAmount >= opponentRoarAmount;
    if (!isRoaringWithMate) {
        if (EnemyBehaviorController* enemy = s.curInteractEnemy.get()) enemy->RoarChallengeFinished();
        s.ShowRoarOutcome(won);
        return;
    }
    // The member may have gone during the contest; then there is neither a reward nor an
    // announcement.
    MateBehaviorController* mate = curRoaringMate.get();
    if (!mate) return;
    mate->RoarChallengeFinished();
    if (won)
        s.RewardMember(mate->mateOrderIndex, "Roar", 2, 1, kRoarExperience, " is impressed!");
    else
        s.MakeAnnouncement("Your screech was too weak...");
}

// The timer calls above name their methods by string, so renaming one means changing it in both
// places.
void SimContests::RegisterRoar(pl::TypeBuilder<SimManager>& t) {
    t.Field("roaringPanel", &SimContests::roaringPanel);
    t.Field("roarChallengeTiming_Slider", &SimContests::roarChallengeTiming_Slider);
    t.Field("playerRoarMeter_Slider", &SimContests::playerRoarMeter_Slider);
    t.Field("opponentRoarMeter_Slider", &SimContests::opponentRoarMeter_Slider);
    t.Field("roarOpponentPic", &SimContests::roarOpponentPic);
    t.Field("roarOpponentManePic", &SimContests::roarOpponentManePic);
    t.Field("roaringAudioSource", &SimContests::roaringAudioSource);
    t.Field("opponentRoaringAudioSource", &SimContests::opponentRoaringAudioSource);
    t.Field("buttonMashAudioSource", &SimContests::buttonMashAudioSource);
    t.Field("curRoaringMate", &SimContests::curRoaringMate);
    t.Field("playerRoarAmount", &SimContests::playerRoarAmount);
    t.Field("opponentRoarAmount", &SimContests::opponentRoarAmount);
    t.Field("isRoaringWithMate", &SimContests::isRoaringWithMate);
    t.Method("RoarWithMate", &SimContests::RoarWithMate);
    t.Method("RoarWithEnemy", &SimContests::RoarWithEnemy);
    t.Method("SetUpRoarChallenge", &SimContests::SetUpRoarChallenge);
    t.Method("AddToRoarMeter", &SimContests::AddToRoarMeter);
    t.Method("AddRandomToOpponentRoar", &SimContests::AddRandomToOpponentRoar);
    t.Method("DepleteRoarMeters", &SimContests::DepleteRoarMeters);
    t.Method("EndRoarChallenge", &SimContests::EndRoarChallenge);
}
