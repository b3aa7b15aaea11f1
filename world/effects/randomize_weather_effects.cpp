/*
 * Re-rolls a particle effect's emission rate and tilt on a repeating timer. Start records the
 * scene's rate before arming the timer, and each roll works from that record.
 */
#include "world/effects/randomize_weather_effects.h"

#include <string>

#include "platform/core/world.h"

void RandomizeWeatherEffects::Start() {
    if (myParticles) sceneRate_ = myParticles->emissionRateMultiplier();
    // The timer is given the method by name, so this string must match the one in Register.
    InvokeRepeating("RandomizeEffects", kFirstSeconds, kEverySeconds);
}

void RandomizeWeatherEffects::RandomizeEffects() {
    pl::Random& random = world().random();
    if (myParticles) {
        world().log().Debug("RandomizeWeatherEffects: emission " +
                            std::to_string(myParticles->emissionRateMultiplier()));
        // Scaling the recorded rate, not the current one, keeps rolls from compounding: a scene
        // rate of 10 gives 5 to 15 each time.
        myParticles->SetEmissionRateMultiplier(sceneRate_ * random.Range(kMinShare, kMaxShare));
    }
    if (myTransform) {
        pl::Vector3 angles = myTransform->localEulerAngles();
        angles.x = random.Range(0.0f, kMaxTilt);
        myTransform->SetLocalEulerAngles(angles);
    }
}

void RandomizeWeatherEffects::Register(pl::TypeBuilder<RandomizeWeatherEffects>& t) {
    t.Field("myTransform", &RandomizeWeatherEffects::myTransform);
    t.Field("myParticles", &RandomizeWeatherEffects::myParticles);
    t.Method("RandomizeEffects", &RandomizeWeatherEffects::RandomizeEffects);
}
