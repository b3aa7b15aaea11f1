// The singing contest in the default world: notes that set off half a second apart and count only
// inside the middle window, once each; the rewards with Ash; a song without a note table.
#include <gtest/gtest.h>

#include <string>

#include "tests/pack/contest_world.h"

namespace {

using packtest::ContestWorld;

pl::GameObject& Note(SimManager& s, int i) {
    return s.singing_NotesPosTween[size_t(i)]->gameObject();
}

// Stops note i's slide where it is and puts it at x on the panel.
void HoldNoteAt(SimManager& s, int i, float x) {
    pl::TweenPosition& slide = *s.singing_NotesPosTween[size_t(i)];
    slide.SetEnabled(false);
    pl::Vector3 at = slide.transform().localPosition();
    at.x = x;
    slide.transform().SetLocalPosition(at);
}

TEST(ContestSongTest, ANoteCountsStrictlyInsideTheWindowAndOnlyOnce) {
    ContestWorld w;
    SimManager& s = w.sim();
    s.SingWithMate();
    ASSERT_EQ(s.myCurrentNotes.size(), 5u);
    w.Advance(2.1f);  // every note has set off
    struct Case {
        int note;
        float x;
        bool counts;
    };
    const Case cases[] = {{0, 59, true}, {1, 60, false}, {2, -60, false}, {3, -59.5f, true}};
    int hits = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        ASSERT_TRUE(Note(s, c.note).activeSelf());
        HoldNoteAt(s, c.note, c.x);
        s.CheckNote(c.note);
        hits += c.counts;
        EXPECT_EQ(s.songCompletionAmount, hits);
        EXPECT_EQ(Note(s, c.note).activeSelf(), !c.counts) << "a hit note is hidden";
        if (c.counts) {
            EXPECT_FLOAT_EQ(s.singingAudioSource->pitch(), s.myCurrentNotes[size_t(c.note)].audioPitch);
        }
    }
    s.CheckNote(0);  // the note already hit, still where it was
    EXPECT_EQ(s.songCompletionAmount, hits) << "twice counts once";
    EXPECT_EQ(Note(s, 4).transform().localPosition().y, s.myCurrentNotes[4].noteHeight);
}

TEST(ContestSongTest, ThreeNotesSungWithAshOnTimeSerenadeHer) {
    ContestWorld w;
    SimManager& s = w.sim();
    const float affinity = w.AshAffinity();
    s.SingWithMate();
    EXPECT_TRUE(s.singingPanel->activeSelf());
    EXPECT_FALSE(s.canDoMateAction);
    // Note i crosses the middle from 0.8 s to 1.2 s after it sets off, i half seconds in.
    w.Advance(1.0f);
    s.PlayNote0();
    w.Advance(0.5f);
    s.PlayNote1();
    s.PlayNote3();  // not there yet
    w.Advance(0.5f);
    s.PlayNote2();
    EXPECT_EQ(s.songCompletionAmount, 3);
    w.Advance(3.9f);
    EXPECT_TRUE(s.singingPanel->activeSelf()) << "the song lasts 6 s";
    w.Advance(0.2f);
    EXPECT_FALSE(s.singingPanel->activeSelf());
    EXPECT_TRUE(s.canDoMateAction);
    EXPECT_EQ(w.ExperienceText(), "+150 EXP Ash Serenaded!");
    EXPECT_FLOAT_EQ(w.AshAffinity(), affinity + 6);
    EXPECT_TRUE(w.AshRemembers("Sing"));
    EXPECT_FLOAT_EQ(s.singingAudioSource->pitch(), 1);
}

TEST(ContestSongTest, WithoutANoteTableNoNoteShowsOrCounts) {
    ContestWorld w;
    SimManager& s = w.sim();
    s.allNotes.clear();
    s.SingWithMate();
    w.Advance(1.0f);
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(Note(s, i).activeSelf());
        s.CheckNote(i);
    }
    EXPECT_EQ(s.songCompletionAmount, 0);
}

}  // namespace
