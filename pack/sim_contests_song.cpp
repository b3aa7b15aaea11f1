// The singing contest: five notes set off half a second apart and slide across the singing panel;
// a press on a note's button while it passes the middle window counts it. After 6 s the song ends:
// a member rewards every hit, a wild animal is won over by five.
#include "core/sim_manager.h"
#include "pack/mate_behavior_controller.h"
#include "pack/sim_contests.h"
#include "platform/core/world.h"
#include "player/player_controller.h"
#include "wildlife/enemy_behavior_controller.h"

// The member is looked up before anything changes, so an empty spot starts no song. The spot is
// kept in songSpot_ because PlayMateSinging and EndSinging run later, when mateTouchIndex may
// point elsewhere.
void SimContests::SingWithMate() {
    if (songRunning_) return;
    SimManager& s = sim();
    MateBehaviorController* mate = s.SpotMember(s.mateTouchIndex);
    if (!mate) return;
    isSingingWithMate = true;
    songSpot_ = s.mateTouchIndex;
    mate->Sit();
    StartSong();
    s.HoldMateActions();
    s.HideMateHoverPanel();
    s.Invoke("PlayMateSinging", kSingAlongDelay);
}

void SimContests::SingWithEnemy() {
    if (songRunning_) return;
    SimManager& s = sim();
    EnemyBehaviorController* enemy = s.curInteractEnemy.get();
    if (!enemy) return;
    isSingingWithMate = false;
    // No member sings along, so no spot from an earlier song may remain.
    songSpot_ = -1;
    enemy->Sit();
    StartSong();
    s.Invoke("PlayEnemySinging", kSingAlongDelay);
}

// The part common to both opponents: draws the notes, hides the widgets, then starts ShowNotes and
// the delayed end. With five widgets the last note sets off after 2 s, which leaves it 4 s to
// cross before the song ends.
void SimContests::StartSong() {
    SimManager& s = sim();
    songRunning_ = true;
    if (singingAudioSource) singingAudioSource->SetPitch(1);
    if (singingPanel) singingPanel->SetActive(true);
    // Filled once and then kept. A missing widget still adds an empty entry, so that index i means
    // the same note in both lists.
    if (singing_NotesScaleTween.empty())
        for (const pl::Ref<pl::TweenPosition>& note : singing_NotesPosTween)
            singing_NotesScaleTween.push_back(note ? note->GetComponent<pl::TweenScale>() : nullptr);
    // A note of the designers' table for each widget; without a table the song has no notes.
    myCurrentNotes.clear();
    // One draw per widget, even a missing one, keeps the indexes aligned. Draws are independent,
    // so the same table entry can come up twice in a song.
    for (const pl::Ref<pl::TweenPosition>& note : singing_NotesPosTween) {
        if (!allNotes.empty())
            myCurrentNotes.push_back(allNotes[size_t(s.world().random().Range(0, int(allNotes.size())))]);
        // Hidden until its turn in ShowNotes; CheckNote counts only active notes, so an early
        // press scores nothing.
        if (note) note->gameObject().SetActive(false);
    }
    songCompletionAmount = 0;
    if (s.curPlayer) s.curPlayer->Sing();
    // EndSinging does not stop this routine, so a pass left over from an earlier song is stopped
    // before the new one begins.
    s.StopRoutine("ShowNotes");
    s.StartRoutine("ShowNotes");
    s.Invoke("EndSinging", kSongSeconds);
}

// Note i sets off i half seconds after the start: note 3 at 1.5 s. A missing widget still uses up
// its half second, which keeps the rhythm of the others.
pl::Routine SimContests::ShowNotes() {
    // The lists are read again after every wait: a script may change them meanwhile.
    for (size_t i = 0; i < singing_NotesPosTween.size(); ++i) {
        pl::TweenPosition* note = singing_NotesPosTween[i].get();
        if (note && i < myCurrentNotes.size()) {
            // Both ends get the same height, so the note slides level. The horizontal ends stay as
            // they were set on the widget.
            note->from.y = note->to.y = myCurrentNotes[i].noteHeight;
            note->gameObject().SetActive(true);
            if (pl::TweenScale* pop =
                    i < singing_NotesScaleTween.size() ? singing_NotesScaleTween[i].get() : nullptr) {
                // The tweens are used again for each song, so they are rewound before they play.
                pop->ResetToBeginning();
                pop->PlayForward();
            }
            note->ResetToBeginning();
            note->PlayForward();
        }
        co_await pl::WaitForSeconds{kNoteSeconds};
    }
}

void SimContests::CheckNote(int i) {
    SimManager& s = sim();
    // The index can also come from a call by name, so it is checked before the list is read.
    pl::TweenPosition* note =
        i >= 0 && size_t(i) < singing_NotesPosTween.size() ? singing_NotesPosTween[size_t(i)].get() : nullptr;
    // A hit note is hidden and counts no more; so is every note once the song is over.
    if (songRunning_ && note && size_t(i) < myCurrentNotes.size() && note->gameObject().activeInHierarchy()) {
        // Both bounds are excluded: 59 counts, 60 and -60 do not.
        const float x = note->transform().localPosition().x;
        if (x > -kNoteWindow && x < kNoteWindow) {
            // A miss leaves the pitch of the last hit in place.
            if (singingAudioSource) singingAudioSource->SetPitch(myCurrentNotes[size_t(i)].audioPitch);
            ++songCompletionAmount;
            // Hiding the note stops a second press from counting it again, so a song scores at
            // most one hit per widget.
            note->gameObject().SetActive(false);
        }
    }
    if (s.curPlayer) s.curPlayer->SingNote();
}

// Looked up again by spot, since a second has passed since the song began; an empty spot stays
// silent.
void SimContests::PlayMateSinging() {
    if (MateBehaviorController* mate = sim().SpotMember(songSpot_)) mate->Howl();
}

void SimContests::PlayEnemySinging() {
    if (EnemyBehaviorController* enemy = sim().curInteractEnemy.get()) enemy->Roar();
}

// The flag is cleared first, so a repeated call cannot reward the same song twice.
void SimContests::EndSinging() {
    if (!songRunning_) return;
    SimManager& s = sim();
    songRunning_ = false;
    if (singingPanel) singingPanel->SetActive(false);
    s.AllowMateAction();
    if (singingAudioSource) singingAudioSource->SetPitch(1);
    if (!isSingingWithMate) {
        // With five note widgets this takes every note; four hits fail.
        if (songCompletionAmount >= kNotesToWinOver)
            s.SingingWithEnemySucceeded();
        else
            s.SingingWithEnemyFailed();
        return;
    }
    // Three hits give 6 affinity and 150 experience. No hits still reach RewardMember, with zero
    // for both.
    const int hits = songCompletionAmount;
    s.RewardMember(songSpot_, "Sing", kSongAffinityPerNote * float(hits), 0, kSongExperiencePerNote * hits,
                   " Serenaded!");
}

void SimContests::RegisterSong(pl::TypeBuilder<SimManager>& t) {
    t.Field("singingPanel", &SimContests::singingPanel);
    t.Field("singing_NotesPosTween", &SimContests::singing_NotesPosTween);
    t.Field("singing_NotesScaleTween", &SimContests::singing_NotesScaleTween);
    t.Field("singingAudioSource", &SimContests::singingAudioSource);
    t.Field("allNotes", &SimContests::allNotes);
    t.Field("myCurrentNotes", &SimContests::myCurrentNotes);
    t.Field("songCompletionAmount", &SimContests::songCompletionAmount);
    t.Field("isSingingWithMate", &SimContests::isSingingWithMate);
    t.Method("SingWithMate", &SimContests::SingWithMate);
    t.Method("SingWithEnemy", &SimContests::SingWithEnemy);
    t.Method("PlayNote0", &SimContests::PlayNote0);
    t.Method("PlayNote1", &SimContests::PlayNote1);
    t.Method("PlayNote2", &SimContests::PlayNote2);
    t.Method("PlayNote3", &SimContests::PlayNote3);
    t.Method("PlayNote4", &SimContests::PlayNote4);
    t.Method("CheckNote", &SimContests::CheckNote);
    t.Method("PlayMateSinging", &SimContests::PlayMateSinging);
    t.Method("PlayEnemySinging", &SimContests::PlayEnemySinging);
    t.Method("EndSinging", &SimContests::EndSinging);
    t.Routine("ShowNotes", &SimContests::ShowNotes);
}
