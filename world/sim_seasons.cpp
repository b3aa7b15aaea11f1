// The season from the calendar: snow, rain chance, progress and the foliage colour.
#include "world/sim_seasons.h"

#include <algorithm>

#include "core/sim_manager.h"
#include "world/audio_manager.h"

namespace {

constexpr float kTerrainSnowShare = 0.8f;  // of the leaves' snow
constexpr float kWinterRainChance = 0.3f;
constexpr float kDaysDivisor = 62;  // two months of days

// What one calendar date means for the world: snow is the leaves' amount, and progress runs from 0
// for full summer foliage to 1 for full winter foliage.
struct Season {
    float snow;
    float progress;
    bool winter;  // September to March: the winter rain chance
};

// Starts from winter values without snow, then lets the month tests overwrite them. Progress
// climbs through September and October, holds at 1 from November to January, falls through
// February and March, and is 0 from April to August. For example, September 30 gives 30/62, about
// 0.48, and October 1 gives 32/62, about 0.52.
Season SeasonOf(int month, int day) {
    const float d = float(day);
    Season s{0, 1, true};
    // April melts from 30/62 on the 1st to 1/62 on the 30th, carrying on from March's 0.5; it has
    // snow although it counts as summer for rain and foliage.
    if (month == 4) s.snow = (31 - d) / kDaysDivisor;
    if (month == 11) s.snow = d / kDaysDivisor;
    if (month == 12 || month <= 3) s.snow = 0.5f;
    if (month >= 4 && month <= 8) {
        s.progress = 0;
        s.winter = false;
    }
    if (month == 2) s.progress = (62 - d) / kDaysDivisor;
    if (month == 3) s.progress = (31 - d) / kDaysDivisor;
    if (month == 9) s.progress = d / kDaysDivisor;
    if (month == 10) s.progress = (31 + d) / kDaysDivisor;
    return s;
}

// The summer rain chance by zone; other zones keep the chance they had.
constexpr float kSummerRainChance[] = {0.7f, 0.9f, 0.4f, 0.5f};

}  // namespace

// Reads the date once and applies the resulting season to the snow materials, the rain chance and
// the foliage. Without a sky clock everything keeps its last values.
void SimSeasons::UpdateSeason() {
    SimManager& s = sim();
    const pl::SkyClock* clock = s.SkyTime();
    if (!clock) return;
    const Season season = SeasonOf(clock->now().month, clock->now().day);

    // The smaller of the two counts is used, so a short material list is never overrun.
    const size_t snowCount = std::min<size_t>(kSnowTerrainMaterials, s.terrainMaterials.size());
    for (size_t i = 0; i < snowCount; ++i)
        if (s.terrainMaterials[i])
            s.terrainMaterials[i]->SetFloat("_SnowAmount", kTerrainSnowShare * season.snow);
    for (const auto& m : zone0SnowLeafMats)
        if (m) m->SetFloat("_Snow_Amount", season.snow);

    // Winter uses one chance for all zones. In summer the zone index picks from the table, so zone
    // 1 gets 0.9, while zone 4 changes nothing.
    if (season.winter)
        s.SetRainChance(kWinterRainChance);
    else if (s.curZoneIndex >= 0 && size_t(s.curZoneIndex) < std::size(kSummerRainChance))
        s.SetRainChance(kSummerRainChance[s.curZoneIndex]);
    curSeasonProgress = season.progress;

    // October 1, with a progress of 32/62, gives a colour just past halfway to winter.
    curFoliageColor = pl::Color::Lerp(summerFoliageColor, winterFoliageColor, season.progress);
    for (const auto& m : summerfoliageMats)
        if (m) m->SetColor(curFoliageColor);
    s.ResyncTerrainShader();
}

// Adds this facet's members to SimManager's type, not to a type of its own.
void SimSeasons::RegisterFacet(pl::TypeBuilder<SimManager>& t) {
    t.Field("zone0SnowLeafMats", &SimSeasons::zone0SnowLeafMats);
    t.Field("summerfoliageMats", &SimSeasons::summerfoliageMats);
    t.Field("summerFoliageColor", &SimSeasons::summerFoliageColor);
    t.Field("winterFoliageColor", &SimSeasons::winterFoliageColor);
    t.Field("curFoliageColor", &SimSeasons::curFoliageColor);
    t.Field("curSeasonProgress", &SimSeasons::curSeasonProgress);
    t.Field("underwaterFogGradient", &SimSeasons::underwaterFogGradient);
    t.Field("underwaterAmbientLightGradient", &SimSeasons::underwaterAmbientLightGradient);
    t.Field("enterWaterSound", &SimSeasons::enterWaterSound);
    t.Field("exitWaterSound", &SimSeasons::exitWaterSound);
    t.Field("myAudioManager", &SimSeasons::myAudioManager);
    t.Field("oxygenPanel", &SimSeasons::oxygenPanel);
    t.Method("UpdateSeason", &SimSeasons::UpdateSeason);
    t.Method("GetInitialSkyColors", &SimSeasons::GetInitialSkyColors);
    t.Method("SetUnderwaterFog", &SimSeasons::SetUnderwaterFog);
    t.Method("SetNormalFog", &SimSeasons::SetNormalFog);
    t.Method("SetAnimalUnderwater", &SimSeasons::SetAnimalUnderwater);
}
