/*
 * Does the display work that the contests share: portraits, meters, the mashing sound and the
 * countdown sliders. The player, a member and a wild animal each get their picture names in their
 * own way, then go through ShowPortrait, which copes with missing sprites and hides a female's
 * mane. SetMeter keeps a value and its slider in step. RegisterFacet passes the type builder on to
 * each contest's own registration.
 */
#include "pack/sim_contests.h"

#include "core/sim_manager.h"
#include "pack/mate_behavior_controller.h"
#include "player/player_controller.h"
#include "wildlife/enemy_behavior_controller.h"

namespace {
constexpr int kFemale = 1;

// Joins the stem, the age, an underscore and the coat: "cat", 2 and 3 give "cat2_3". The result
// must match a sprite name exactly.
std::string PortraitName(const char* stem, int age, int coat) {
    return stem + std::to_string(age) + "_" + std::to_string(coat);
}
}  // namespace

void SimContests::ShowPortrait(pl::Sprite* pic, pl::Sprite* mane, const std::string& picName,
                               const std::string& maneName, bool female) {
    if (pic) pic->SetSpriteName(picName);
    if (!mane) return;
    mane->gameObject().SetActive(!female);
    mane->SetSpriteName(maneName);
}

void SimContests::ShowPlayerPortrait(pl::Sprite* pic, pl::Sprite* mane) const {
    const SimManager& s = sim();
    const bool female = s.curPlayer && s.curPlayer->genderIndex == kFemale;
    ShowPortrait(pic, mane, s.GetAnimalPic(s.curPackIndex), s.GetManePic(s.curPackIndex), female);
}

void SimContests::ShowMatePortrait(const MateBehaviorController& mate, pl::Sprite* pic, pl::Sprite* mane) {
    ShowPortrait(pic, mane, PortraitName("cat", mate.curAgeIndex, mate.mateColorIndex),
                 PortraitName("mane", mate.curAgeIndex, mate.mateColorManeIndex),
                 mate.genderIndex == kFemale);
}

// With no current wild animal both sprites keep what they showed before.
void SimContests::ShowEnemyPortrait(pl::Sprite* pic, pl::Sprite* mane) const {
    const EnemyBehaviorController* enemy = sim().curInteractEnemy.get();
    if (!enemy) return;
    ShowPortrait(pic, mane, PortraitName("cat", enemy->ageIndex, enemy->myMatIndex),
                 PortraitName("mane", enemy->ageIndex, enemy->myManeMatIndex), enemy->genderIndex == kFemale);
}

// Spots count from 0 while GetPackID is asked for one more, so spot 0 looks up 1.
std::string SimContests::SpotName(int spot) const {
    const SimManager& s = sim();
    return s.GetAnimalName(s.GetPackID(spot + 1));
}

void SimContests::SetMeter(float& meter, pl::Slider* slider, float value) {
    meter = value;
    if (slider) slider->SetValue(value);
}

void SimContests::PlayMashSound(float pitch) {
    if (!buttonMashAudioSource) return;
    buttonMashAudioSource->SetPitch(pitch);
    buttonMashAudioSource->Play();
}

// The running flags pick the slider, so a countdown started for something else moves neither.
void SimContests::ShowContestTime(float timeLeft) {
    if (rideRunning_ && ridingTiming_Slider) ridingTiming_Slider->SetValue(timeLeft);
    if (roarRunning_ && roarChallengeTiming_Slider) roarChallengeTiming_Slider->SetValue(timeLeft);
}

void SimContests::RegisterFacet(pl::TypeBuilder<SimManager>& t) {
    RegisterChallenge(t);
    RegisterRide(t);
    RegisterRoar(t);
    RegisterSong(t);
}
