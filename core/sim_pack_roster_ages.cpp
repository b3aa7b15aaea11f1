// Ages on the sky calendar, join dates, portrait sprite names and weights of the pack's animals.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <string_view>

#include "core/save/save_stems.h"
#include "core/sim_manager.h"
#include "core/sim_pack_roster.h"
#include "platform/core/world.h"
#include "player/player_controller.h"

namespace {

constexpr int kFounderStartingAge = 12;  // months, at the founder's join date
constexpr int kMaxAgeGain = 1000000;     // months; keeps a far-off date from overflowing an age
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

int Months(const pl::CalendarDate& d) {
    return d.month + d.year * 12;
}

std::optional<int> ReadNumber(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The months of a "MM/dd/yyyy" date at the start of the text; none when it does not read so.
std::optional<int> DateMonths(std::string_view text) {
    if (text.size() < 3 || text[2] != '/') return std::nullopt;
    text = text.substr(0, 10);
    const size_t a = text.find('/');
    const size_t b = text.find('/', a + 1);
    if (b == std::string_view::npos || text.find('/', b + 1) != std::string_view::npos) return std::nullopt;
    std::string_view yearText = text.substr(b + 1);
    while (!yearText.empty() && yearText.back() == ' ') yearText.remove_suffix(1);
    const auto month = ReadNumber(text.substr(0, a));
    const auto day = ReadNumber(text.substr(a + 1, b - a - 1));
    const auto year = ReadNumber(yearText);
    if (!month || !day || !year || *month < 1 || *month > 12 || *day < 1 || *day > 31 || *year < 0)
        return std::nullopt;
    return *month + *year * 12;
}

float AgeWeight(int ageIndex) {
    return ageIndex == kBabyAge ? kBabyWeight : ageIndex == kYoungAge ? kYoungWeight : 1.0f;
}

pl::CalendarDate Today(const SimManager& s) {
    return s.myTimeController ? s.myTimeController->now() : pl::CalendarDate{};
}

}  // namespace

std::string SimPackRoster::CheckedJoinDate(const std::string& longDate, int packId) {
    if (DateMonths(longDate)) return longDate;
    SimManager& s = sim();
    char text[32];
    std::snprintf(text, sizeof text, "05/03/%04d 12:00:00", Today(s).year - 1);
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
    const int start =
        packId == 0 ? kFounderStartingAge : store.GetInt(s.MemberKey(packId, stems::kStartingAge));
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

int SimPackRoster::MemberAgeIndex(int packId) const {
    const SimManager& s = sim();
    // TODO(family member controller): the member controller's curAgeIndex, once members keep one.
    return std::clamp(s.store().GetInt(s.MemberKey(packId, stems::kWolfAge)), 0, kBabyAge);
}

int SimPackRoster::ControlledAgeIndex(int packId, int ownAgeIndex) {
    if (packId == 0) return 0;
    const int age = GetAnimalAge(packId);
    if (age < kBabyMonths) return kBabyAge;
    if (age < kYoungMonths) return kYoungAge;
    return ownAgeIndex;
}

std::string SimPackRoster::Portrait(int packId, std::string_view stem, std::string_view colorStem) const {
    const SimManager& s = sim();
    const int o = GetNaturalOrderIndex(packId);
    if (!SimGameState::IsPackId(packId) || (o > 0 && !mateAnimals[size_t(o - 1)])) return std::string(stem);
    const int age = o > 0 ? MemberAgeIndex(packId) : s.curPlayer ? s.curPlayer->curAgeIndex : 0;
    return std::string(stem) + std::to_string(age) + "_" +
           std::to_string(s.store().GetInt(s.MemberKey(packId, colorStem)));
}

std::string SimPackRoster::GetAnimalPic(int packId) const {
    return Portrait(packId, "cat", stems::kWolfColor);
}

std::string SimPackRoster::GetManePic(int packId) const {
    return Portrait(packId, "mane", stems::kWolfManeColor);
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
    auto& store = s.store();
    const float r = s.world().random().Range(kPlayerWeightMin, kPlayerWeightMax);
    float w = r * store.GetFloat(s.MemberKey(packIndexOrganization[0], stems::kHeightSize));
    if (s.curPlayer) {
        if (s.curPlayer->genderIndex == 1) w *= kFemaleWeight;
        w *= AgeWeight(s.curPlayer->curAgeIndex);
    }
    playerWeight = int(w);
    for (int k = 0; k < SimGameState::kMateSpotCount; ++k) {
        if (!mateAnimals[size_t(k)]) continue;
        const int p = packIndexOrganization[size_t(k + 1)];
        float m = kMateWeightBase * store.GetFloat(s.MemberKey(p, stems::kHeightSize));
        if (GetMateGender(p) == 1) m *= kFemaleWeight;
        m *= AgeWeight(MemberAgeIndex(p));
        mateWeight[size_t(k)] = int(m);
    }
}

void SimPackRoster::RegisterAges(pl::TypeBuilder<SimManager>& t) {
    t.Method("CalculateWeights", &SimPackRoster::CalculateWeights);
}
