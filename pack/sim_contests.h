#pragma once
// The manager's part of the contests with a pack member or a wild animal: the fight challenge (a tug
// meter that the player's bites push up and the opponent's hits pull down), the roar contest (two
// meters, button mashing against a random opponent), the singing contest (notes hit as they slide
// past), and the ride on a large wild animal, whose mashed meter sets the final bite. Each contest
// has its own file; this one holds what they share.
#include <string>
#include <vector>

#include "core/sim_facet.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/media/audio_source.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween_position.h"
#include "platform/ui/tween_scale.h"

class MateBehaviorController;

class SimContests : public SimFacet<SimContests> {
public:
    struct SongNote {
        float noteHeight = 0;  // the note widget's height on the singing panel
        float audioPitch = 0;  // the sung note's pitch
        static void Describe(pl::RecordBuilder<SongNote>& r) {
            r.Field("noteHeight", &SongNote::noteHeight);
            r.Field("audioPitch", &SongNote::audioPitch);
        }
    };

    static constexpr float kTugStart = 0.5f;
    static constexpr float kTugBite = 0.05f;  // the player's bite on the opponent
    static constexpr float kTugHit = 0.1f;    // the opponent's hit on the player
    static constexpr int kChallengeWinExperience = 200;
    static constexpr int kChallengeLossExperience = 50;

    static constexpr float kRideSeconds = 10;
    static constexpr float kMashAmount = 0.02f;     // per press, ride and roar alike
    static constexpr float kDepleteSeconds = 0.1f;  // both meters lose a hundredth this often
    static constexpr float kDepleteShare = 0.01f;
    static constexpr float kRideBiteChance = 0.1f;  // a mash shows a bite this often

    static constexpr float kRoarSeconds = 10;
    static constexpr float kOpponentRoarSeconds = 0.5f;  // the opponent gains this often
    static constexpr float kOpponentRoarMax = 0.1f;      // at most this much
    static constexpr int kRoarExperience = 100;

    static constexpr float kSongSeconds = 6;
    static constexpr float kNoteSeconds = 0.5f;  // between two notes setting off
    static constexpr float kSingAlongDelay = 1;  // the opponent joins in after this
    static constexpr float kNoteWindow = 60;     // a note counts strictly inside -60..60 on the panel
    static constexpr int kNotesToWinOver = 5;    // a wild animal's song needs this many hits
    static constexpr int kSongExperiencePerNote = 50;
    static constexpr float kSongAffinityPerNote = 2;

    // --- fight challenge ---
    pl::Ref<pl::GameObject> challengePanel;
    pl::Ref<pl::Sprite> challenge_PlayerSprite;
    pl::Ref<pl::Sprite> challenge_PlayerManeSprite;
    pl::Ref<pl::Sprite> challenge_MateSprite;
    pl::Ref<pl::Sprite> challenge_MateManeSprite;
    pl::Ref<pl::Slider> challengeCompletionSlider;
    pl::Ref<pl::Slider> challengeTimerSlider;  // the challenge has no time limit: nothing drives it
    pl::Ref<MateBehaviorController> curChallengeMate;
    bool isChallenging = false;
    bool isChallengingMate = true;  // false: the opponent is curInteractEnemy
    float challengeMateCompletion = kTugStart;

    // --- ride ---
    pl::Ref<pl::GameObject> ridingPanel;
    pl::Ref<pl::Slider> ridingTiming_Slider;
    pl::Ref<pl::Slider> ridingMeter_Slider;
    pl::Ref<pl::AudioSource> ridingLoopAudio;
    float prideDamageAmount = 0;  // the ride meter: the final bite's share

    // --- roar contest ---
    pl::Ref<pl::GameObject> roaringPanel;
    pl::Ref<pl::Slider> roarChallengeTiming_Slider;
    pl::Ref<pl::Slider> playerRoarMeter_Slider;
    pl::Ref<pl::Slider> opponentRoarMeter_Slider;
    pl::Ref<pl::Sprite> roarOpponentPic;
    pl::Ref<pl::Sprite> roarOpponentManePic;
    pl::Ref<pl::AudioSource> roaringAudioSource;
    pl::Ref<pl::AudioSource> opponentRoaringAudioSource;
    pl::Ref<pl::AudioSource> buttonMashAudioSource;  // the ride's mashing too
    pl::Ref<MateBehaviorController> curRoaringMate;
    float playerRoarAmount = 0;
    float opponentRoarAmount = 0;
    bool isRoaringWithMate = true;

    // --- singing contest ---
    pl::Ref<pl::GameObject> singingPanel;
    std::vector<pl::Ref<pl::TweenPosition>> singing_NotesPosTween;  // one note widget each
    std::vector<pl::Ref<pl::TweenScale>> singing_NotesScaleTween;   // taken from the widgets on first use
    pl::Ref<pl::AudioSource> singingAudioSource;
    std::vector<SongNote> allNotes;
    std::vector<SongNote> myCurrentNotes;  // one per note widget, drawn for each song
    int songCompletionAmount = 0;          // notes hit
    bool isSingingWithMate = true;

    // Fight challenge against the member of the hover actions, or against curInteractEnemy (the
    // fight bond mission). Nothing while one runs or without an opponent.
    void ChallengeMate();
    void ChallengeEnemy();
    // The player's bite on the opponent, and the opponent's undodged hit on the player; nothing
    // outside a challenge.
    void PlayerChallengeHitSuccessful();
    void MateChallengeHitSuccessful();
    void ChallengeFinished(bool didWin);
    bool GetIsChallenging() const { return isChallenging; }

    // The player clings to a wild animal for 10 s; mashing fills the meter of the final bite.
    void BeginRiding();
    void AddToRideMeter();
    void DepleteRideMeters();
    void EndRiding();

    // Roar contest against the member of the hover actions, or against curInteractEnemy.
    void RoarWithMate();
    void RoarWithEnemy();
    void SetUpRoarChallenge();
    void AddToRoarMeter();
    void AddRandomToOpponentRoar();
    void DepleteRoarMeters();
    void EndRoarChallenge();

    // Singing contest with the member of the hover actions, or with curInteractEnemy.
    void SingWithMate();
    void SingWithEnemy();
    void PlayNote0() { CheckNote(0); }
    void PlayNote1() { CheckNote(1); }
    void PlayNote2() { CheckNote(2); }
    void PlayNote3() { CheckNote(3); }
    void PlayNote4() { CheckNote(4); }
    // Counts the note of widget i when it is shown inside the window; the player sings either way.
    void CheckNote(int i);
    void PlayMateSinging();
    void PlayEnemySinging();
    void EndSinging();
    pl::Routine ShowNotes();

    // A fight challenge, a roar or a song runs: the hover actions stay closed.
    bool ContestRunning() const { return isChallenging || roarRunning_ || songRunning_; }
    // The shared countdown's share of time left, on the ride's and the roar's timing sliders.
    void ShowContestTime(float timeLeft);

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);

private:
    static void RegisterChallenge(pl::TypeBuilder<SimManager>& t);
    static void RegisterRide(pl::TypeBuilder<SimManager>& t);
    static void RegisterRoar(pl::TypeBuilder<SimManager>& t);
    static void RegisterSong(pl::TypeBuilder<SimManager>& t);

    // The portrait on `pic` and the mane on `mane` (the mane hidden for a female); either may be none.
    static void ShowPortrait(pl::Sprite* pic, pl::Sprite* mane, const std::string& picName,
                             const std::string& maneName, bool female);
    // The player's portrait and mane on the two sprites.
    void ShowPlayerPortrait(pl::Sprite* pic, pl::Sprite* mane) const;
    // The member's portrait, or a wild animal's, on the two sprites.
    static void ShowMatePortrait(const MateBehaviorController& mate, pl::Sprite* pic, pl::Sprite* mane);
    void ShowEnemyPortrait(pl::Sprite* pic, pl::Sprite* mane) const;
    // A meter and the slider that shows it.
    static void SetMeter(float& meter, pl::Slider* slider, float value);
    // The mashing sound, pitched by the meter it fills.
    void PlayMashSound(float pitch);
    void StartChallenge(pl::GameObject& opponent);
    void SetTug(float value);
    void StartSong();
    // The display name of the member in a mate spot.
    std::string SpotName(int spot) const;

    bool rideRunning_ = false;
    bool roarRunning_ = false;
    bool songRunning_ = false;
    int songSpot_ = -1;  // the mate spot of the member singing along
};
