// Any bytes as a save: a store filled with keys of every stem under any slot, species and pack
// digits, holding integers (the limits among them), floats (NaN and infinities among them) or texts,
// then the default world started on it and played past its second start-up step. Nothing read back
// may crash the game or push a meter or counter out of its type.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <bit>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/game_types.h"
#include "core/save/save_stems.h"
#include "core/sim_manager.h"
#include "fuzz/fuzz_require.h"
#include "platform/core/world.h"
#include "platform/scene/scene_catalog.h"
#include "platform/store/memory_store.h"

namespace {

using namespace stems;

// Every stem the game saves under.
const std::string_view kStems[] = {kSavedGameIndex,
                                   kFormationIndex,
                                   kMission,
                                   kKills,
                                   kAnimal,
                                   kLevel,
                                   kCameraStyle,
                                   kCaustics,
                                   kHuntersAddAnimalToPack,
                                   kToolTipSetAnimalAlarmed,
                                   kAnimalNameTyped,
                                   kAnimalIndex,
                                   kFactionData,
                                   kMemberData,
                                   kSeenInstructions,
                                   kSavedGameName,
                                   kActivateShadows,
                                   kActivateBlood,
                                   kActivateLockedCamera,
                                   kDeactivateTooltips,
                                   kActivateMusic,
                                   kActivateReflections,
                                   kDeactivatePostProcessing,
                                   kViewDistanceSettings,
                                   kFloraDistanceSettings,
                                   kFloraQualitySettings,
                                   kQualitySettings,
                                   kRotationSpeedSettings,
                                   kUITransparencySettings,
                                   kGameVolume,
                                   kMusicVolume,
                                   kUIVolume,
                                   kWaterQuality,
                                   kMaterial,
                                   kBossPowers,
                                   kBreakableRock,
                                   kToolTipCollectMaterial,
                                   kToolTipAttemptBuildObject,
                                   kToolTipEnteredBossArea,
                                   kToolTipFindMateTip,
                                   kToolTipMakeBond,
                                   kToolTipShowMapPanel,
                                   kCustomizedWolf,
                                   kCurrentDen,
                                   kDensDiscovered,
                                   kTreatCount,
                                   kTotalTreatsFed,
                                   kPounceCount,
                                   kAnimalsKilled,
                                   kDenPrey,
                                   kAchievement,
                                   kHasMate,
                                   kHasEgg,
                                   kEggSpotIndex,
                                   kEggTimer,
                                   kBuildObject,
                                   kWolfPackIndex,
                                   kWolfFollowIndex,
                                   kWolfLevel,
                                   kWolfExperience,
                                   kWolfGender,
                                   kWolfColor,
                                   kWolfManeColor,
                                   kWolfAge,
                                   kStartingAge,
                                   kJoinDate,
                                   kWolfTint,
                                   kWolfPitch,
                                   kEarSize,
                                   kTailSize,
                                   kHeadSize,
                                   kSnoutSize,
                                   kPawSize,
                                   kHeightSize,
                                   kEarSlider,
                                   kTailSlider,
                                   kHeadSlider,
                                   kPawSlider,
                                   kHeightSlider,
                                   kAnimalName,
                                   kAvailableStatPoints,
                                   kAvailableSkillPoints,
                                   kAvailableBuffPoints,
                                   kParent1,
                                   kParent2,
                                   kStatEffectIncreaseAmount[0],
                                   kStatEffectIncreaseAmount[1],
                                   kStatEffectIncreaseAmount[2],
                                   kStatEffectIncreaseAmount[3],
                                   kSkillLevel[0],
                                   kSkillLevel[1],
                                   kSkillLevel[2],
                                   kQuestStatus,
                                   kQuestType,
                                   kQuestItem,
                                   kQuestCurCompletion,
                                   kQuestLevel,
                                   kNestBuilt,
                                   kNestCompletion};

// The slash is added here, so the relative path must not start with one. Wrapping the directory in
// a std::string first is what lets + join it to plain character arrays.
std::string AssetPath(const char* relative) {
    return std::string(PACKLIFE_ASSETS_DIR) + "/" + relative;
}

// Mostly the digits the game writes (slot 0..4, species and pack 0..9), now and then any number.
std::string Digits(FuzzedDataProvider& in, int count) {
    // The count is of draws, not of characters: a draw from the rare branch adds a whole integer,
    // sign included. Three draws of 3, -12 and 7 give "3-127".
    std::string out;
    for (int i = 0; i < count; ++i) {
        // One value in sixteen takes the wide branch. Once the input is used up the provider
        // returns the lowest value of a range, so this test is then true and the number appended
        // is INT_MIN.
        if (in.ConsumeIntegralInRange(0, 15) == 0)
            out += std::to_string(in.ConsumeIntegral<int>());
        else
            out += std::to_string(in.ConsumeIntegralInRange(0, 9));
    }
    return out;
}

// Of the four equally likely choices, one picks a limit or a value beside it, one a small number,
// and the last two, which share the default branch, any 32-bit value. Uniform draws alone would
// hardly ever hit the limits.
std::int32_t Integer(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 3)) {
        case 0:
            // The neighbours of the limits matter as well: INT_MAX - 1 survives one increment and
            // overflows on the second, INT_MAX already on the first.
            return in.PickValueInArray<std::int32_t>({INT_MIN, INT_MIN + 1, -1, 0, 1, INT_MAX - 1, INT_MAX});
        case 1:
            // Both ends are included, so small negatives and values a little over 100 turn up
            // often.
            return in.ConsumeIntegralInRange<std::int32_t>(-20, 120);
        default:
            return in.ConsumeIntegral<std::int32_t>();
    }
}

// Half the draws reinterpret 32 raw bits, which reaches values the ranged draw below cannot
// produce: 0x7f800000 is positive infinity and 0x7fc00000 a NaN. The other half stay finite,
// between -2 and 2.
float Float(FuzzedDataProvider& in) {
    if (in.ConsumeBool()) return std::bit_cast<float>(in.ConsumeIntegral<std::uint32_t>());
    return in.ConsumeFloatingPointInRange<float>(-2.0f, 2.0f);
}

// Builds each key as up to three leading draws, a stem and, half the time, one or two trailing
// draws, then stores a value under it. Leading draws of 0, 0 and 1 put "001" before the stem. Keys
// are not checked for being ones the game would read, so some entries may simply go unused.
void Fill(FuzzedDataProvider& in, pl::KeyValueStore& store) {
    const int count = in.ConsumeIntegralInRange(0, 96);
    // Without the check for remaining bytes, a short input would spend its other rounds on the
    // lowest choice everywhere: no digits, the first stem and INT_MIN, the same entry again and
    // again. An entry already begun when the bytes run out is still completed with those lowest
    // choices.
    for (int i = 0; i < count && in.remaining_bytes() > 0; ++i) {
        std::string key = Digits(in, in.ConsumeIntegralInRange(0, 3));
        // The array's length is taken from its type, so a stem added to the table is drawn without
        // any change here.
        key += in.PickValueInArray(kStems);
        if (in.ConsumeBool()) key += Digits(in, in.ConsumeIntegralInRange(1, 2));
        // The kind of value is drawn independently of the stem, so a text can land under a key
        // that normally holds a number, and the reverse.
        switch (in.ConsumeIntegralInRange(0, 2)) {
            case 0:
                store.SetInt(key, Integer(in));
                break;
            case 1:
                store.SetFloat(key, Float(in));
                break;
            default:
                // Up to 48 characters of any byte value, zero included. The provider ends the text
                // early at a backslash followed by anything but another backslash.
                store.SetString(key, in.ConsumeRandomLengthString(48));
                break;
        }
    }
}

}  // namespace

// Runs one save from start to finish in a world of its own. The order is the point: types and
// store first, then the saved values, and only then the scene, so that start-up finds the values
// already in place.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    pl::World world;
    RegisterGameTypes(world.types());
    // The store must be set before Fill asks the world for it. It lives in memory and the world
    // owns it, so no entry carries over from one input to the next.
    world.SetStore(std::make_unique<pl::MemoryStore>());
    Fill(in, world.store());
    // A fixed seed leaves the input bytes to decide only the save, so differences between runs
    // come from the saved values and not from the game's random draws.
    world.random().Seed(7);
    auto& scenes = world.Service<pl::SceneCatalog>();
    scenes.SetScene(0, AssetPath("scenes/world.json"));
    // Loads the entry registered as 0 just above. The twelve frames that follow make 12 / 60 = 0.2
    // s of game time, twice the 0.1 s the second step needs.
    scenes.Load(0);
    // Past the second start-up step (0.1 s) and a few physics steps of the restored state.
    for (int i = 0; i < 12; ++i) world.Frame(1.0f / 60.0f);
    // A save never stops the world from loading: what it holds is read into range or ignored.
    fuzzreq::Require(scenes.lastError().empty() && SimManager::instance != nullptr);
    // Zero tells libFuzzer the input was handled normally. A failed property never gets this far,
    // because Require traps on the spot.
    return 0;
}
