// Ages on the sky calendar, join dates, portrait sprite names and weights of the pack's animals.
#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "core/save/save_stems.h"
#include "core/sim_manager.h"
#include "core/sim_pack_roster.h"
#include "pack/mate_behavior_controller.h"
#include "platform/core/saturating.h"
#include "platform/core/world.h"
#include "platform/sky/calendar_date.h"
#include "player/player_controller.h"

namespace {

constexpr int kFounderStartingAge = 12;  // months, at the founder's join date
constexpr int kMaxAgeGain = 1000000;     // months; keeps far-off dates and ages from overflowing
constexpr int kBabyMonths = 6;
constexpr int kYoungMonths = 12;
constexpr int kBabyAge = 2;
constexpr int kYoungAge = 1;
constexpr float kFemaleWeight = 0.8f;
constexpr float kBabyWeight = 0.3f;
constexpr float kYoungWeight = 0.5f;
constexpr float kMateWeightBase = 120;
constexpr float kPlayerWeightMin = 110;
constexpr float kPlayerWeightMax = 130;
constexpr float kMaxHeightSize = 10;

int Months(const pl::CalendarDate& d) {
    return d.month + d.year * 12;
}

// The months of a date whose first ten characters read "MM/dd/yyyy" as a real date; none otherwise.
std::optional<int> DateMonths(std::string_view text) {
    constexpr std::string_view kMidnight = " 00:00:00";
    if (text.size() < 10) return std::nullopt;
    std::array<char, 10 + kMidnight.size()> full;
    std::copy_n(text.begin(), 10, full.begin());
    std::copy(kMidnight.begin(), kMidnight.end(), full.begin() + 10);
    const auto date = pl::calendar::ParseText(std::string_view(full.data(), full.size()));
    if (!date) return std::nullopt;
    return Months(*date);
}

float AgeWeight(int ageIndex) {
    return ageIndex == kBabyAge ? kBabyWeight : ageIndex == kYoungAge ? kYoungWeight : 1.0f;
}

// A saved height is outside input: NaN and infinities read as an absent key (0) would, and a size
// beyond any slider's reach is held to it, so the weight stays a number of kilograms.
float SavedHeight(const SimManager& s, int packId) {
    return std::clamp(pl::FiniteOr(s.store().GetFloat(s.MemberKey(packId, stems::kHeightSize)), 0), 0.0f,
                      kMaxHeightSize);
}

pl::CalendarDate Today(const SimManager& s) {
    return s.myTimeController ? s.myTimeController->now() : pl::CalendarDate{};
}

}  // namespace

std::string SimPackRoster::CheckedJoinDate(const std::string& longDate, int packId) {
    if (DateMonths(longDate)) return longDate;
    SimManager& s = sim();
    // 3 May of last calendar year (kept within the calendar's years).
    const std::string text = pl::calendar::FormatText({Today(s).year - 1, 5, 3, 12, 0, 0});
    if (SimGameState::IsPackId(packId)) s.store().SetString(s.MemberKey(packId, stems::kJoinDate), text);
    return text;
}

int SimPackRoster::GetDateInMonths(const std::string& longDate, int packId) {
    return DateMonths(CheckedJoinDate(longDate, packId)).value_or(Months(Today(sim())));
}

int SimPackRoster::GetAnimalAge(int packId) {
    SimManager& s = sim();
    if (!SimGameState::IsPackId(packId)) return kFounderStartingAge;
    auto& store = s.store();
    // A saved starting age out of range must not overflow the sum.
    const int start =
        packId == 0 ? kFounderStartingAge
                    : std::clamp(store.GetInt(s.MemberKey(packId, stems::kStartingAge)), 0, kMaxAgeGain);
    const int joined = GetDateInMonths(store.GetString(s.MemberKey(packId, stems::kJoinDate)), packId);
    return start + std::clamp(Months(Today(s)) - joined, 1, kMaxAgeGain);
}

std::string SimPackRoster::GetAnimalAgeString(int packId) {
    const int age = GetAnimalAge(packId);
    const int months = age % 12;
    return (age > 11 ? std::to_string(age / 12) + "y" : std::string()) + " " +
           (months > 0 ? std::to_string(months) + "m" : std::string());
}

std::string SimPackRoster::GetDateJoined(int packId) {
    SimManager& s = sim();
    if (!SimGameState::IsPackId(packId)) return {};
    return CheckedJoinDate(s.store().GetString(s.MemberKey(packId, stems::kJoinDate)), packId).substr(0, 10);
}

const MateBehaviorController* SimPackRoster::PackIdMember(int packId) const {
    const int o = SimGameState::IsPackId(packId) ? GetNaturalOrderIndex(packId) : 0;
    return o > 0 ? SpotMember(o - 1) : nullptr;
}

int SimPackRoster::MemberAgeIndex(int packId) const {
    const SimManager& s = sim();
    // A member in the world knows its growth stage; the saved one stands in for a spot without one.
    if (const MateBehaviorController* member = PackIdMember(packId)) return member->curAgeIndex;
    return std::clamp(s.store().GetInt(s.MemberKey(packId, stems::kWolfAge)), 0, kBabyAge);
}

int SimPackRoster::ControlledAgeIndex(int packId, int ownAgeIndex) {
    if (packId == 0) return 0;
    const int age = GetAnimalAge(packId);
    if (age < kBabyMonths) return kBabyAge;
    if (age < kYoungMonths) return kYoungAge;
    return ownAgeIndex;
}

std::string SimPackRoster::Portrait(int packId, std::string_view stem, bool mane) const {
    const SimManager& s = sim();
    const int o = GetNaturalOrderIndex(packId);
    if (!SimGameState::IsPackId(packId) || (o > 0 && !mateAnimals[size_t(o - 1)])) return std::string(stem);
    const int age = o > 0 ? MemberAgeIndex(packId) : s.curPlayer ? s.curPlayer->curAgeIndex : 0;
    // A member shows the coat it wears; the controlled animal and a spot without a controller the saved one.
    int color = s.store().GetInt(s.MemberKey(packId, mane ? stems::kWolfManeColor : stems::kWolfColor));
    if (const MateBehaviorController* member = o > 0 ? PackIdMember(packId) : nullptr)
        color = mane ? member->mateColorManeIndex : member->mateColorIndex;
    return std::string(stem) + std::to_string(age) + "_" + std::to_string(color);
}

std::string SimPackRoster::GetAnimalPic(int packId) const {
    return Portrait(packId, "cat", false);
}

std::string SimPackRoster::GetManePic(int packId) const {
    return Portrait(packId, "mane", true);
}

int SimPackRoster::GetAnimalWeight(int packId) const {
    // The founder weighs as the body under control (its weight is computed once, at load).
    const int spot = packId == 0 ? -1 : GetNaturalOrderIndex(packId) - 1;
    return spot >= 0 ? mateWeight[size_t(spot)] : playerWeight;
}

int SimPackRoster::GetMateGender(int packIndex) const {
    const SimManager& s = sim();
    return SimGameState::IsPackId(packIndex) ? s.store().GetInt(s.MemberKey(packIndex, stems::kWolfGender))
                                             : 0;
}

void SimPackRoster::CalculateWeights() {
    SimManager& s = sim();
    const float r = s.world().random().Range(kPlayerWeightMin, kPlayerWeightMax);
    float w = r * SavedHeight(s, packIndexOrganization[0]);
    if (s.curPlayer) {
        if (s.curPlayer->genderIndex == 1) w *= kFemaleWeight;
        w *= AgeWeight(s.curPlayer->curAgeIndex);
    }
    playerWeight = int(w);
    for (int k = 0; k < SimGameState::kMateSpotCount; ++k) {
        if (!mateAnimals[size_t(k)]) continue;
        const int p = packIndexOrganization[size_t(k + 1)];
        float m = kMateWeightBase * SavedHeight(s, p);
        if (GetMateGender(p) == 1) m *= kFemaleWeight;
        m *= AgeWeight(MemberAgeIndex(p));
        mateWeight[size_t(k)] = int(m);
    }
}

void SimPackRoster::RegisterAges(pl::TypeBuilder<SimManager>& t) {
    t.Method("CalculateWeights", &SimPackRoster::CalculateWeights);
}
