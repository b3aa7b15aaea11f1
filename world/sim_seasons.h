#pragma once
// The look of the world over the calendar and under water: the season (terrain and leaf snow, the
// foliage colour, the weather's rain chance, the season progress) from the sky's date; the sky's
// gradients as they were at start, put back after the underwater tint; the oxygen meter's panel on
// diving and surfacing; and the blend of the sun's light colour towards a zone's colour.
#include <string>
#include <vector>

#include "core/sim_facet.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/media/material.h"
#include "platform/sky/gradient.h"

class AudioManager;

class SimSeasons : public SimFacet<SimSeasons> {
public:
    static constexpr int kSunBlendSteps = 30;
    static constexpr int kSnowTerrainMaterials = 4;  // the first terrain materials get terrain snow

    std::vector<pl::Ref<pl::Material>> zone0SnowLeafMats;
    std::vector<pl::Ref<pl::Material>> summerfoliageMats;
    pl::Color summerFoliageColor{0.35f, 0.55f, 0.2f, 1};
    pl::Color winterFoliageColor{0.55f, 0.4f, 0.2f, 1};
    pl::Color curFoliageColor = pl::Color::white();
    float curSeasonProgress = 0;

    // The sky's own gradients at start (copies).
    pl::Gradient daySkyColor, dayAmbientColor, dayCloudColor, initDayFogGradient;
    pl::Gradient nightSkyColor, nightAmbientColor, nightCloudColor, initNightFogGradient;
    pl::Gradient underwaterFogGradient;
    pl::Gradient underwaterAmbientLightGradient;
    std::string enterWaterSound;
    std::string exitWaterSound;
    pl::Ref<AudioManager> myAudioManager;
    pl::Ref<pl::GameObject> oxygenPanel;

    void UpdateSeason();
    void GetInitialSkyColors();
    void SetUnderwaterFog();
    void SetNormalFog();
    void SetAnimalUnderwater(bool isUnderwater);
    // One blend step: three keys at 0, 0.5 and 1, each a tenth of the way from `fromG` to `toG`.
    static pl::Gradient FetchNewGradient(const pl::Gradient& fromG, const pl::Gradient& toG);
    // Thirty blend steps of the sky's day light colour, `waitTime` seconds apart, the first at once.
    void ChangeSunColor(const pl::Gradient& newSunsColor, float waitTime);

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);

private:
    pl::Routine BlendSunColor(pl::Gradient target, float waitTime);
    void RefreshSky();
};
