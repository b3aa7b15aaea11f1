/*
 * Turns the wall and tumbles its rocks a little each frame, while StartSpinning separately decides
 * which rocks are there. The gap is just a deactivated rock, so both lists keep their length and a
 * later call can bring it back.
 */
#include "wildlife/hazards/rock_wall_twister.h"

#include "platform/core/random.h"
#include "platform/core/world.h"

namespace {
void OpenOneGap(std::vector<pl::Ref<pl::GameObject>>& rocks, pl::Random& random) {
    for (const pl::Ref<pl::GameObject>& rock : rocks)
        if (rock) rock->SetActive(true);
    // An arm without rocks has no gap to open.
    if (rocks.empty()) return;
    // The upper bound is excluded, so five rocks give an index from 0 to 4.
    const pl::Ref<pl::GameObject>& gap = rocks[size_t(random.Range(0, int(rocks.size())))];
    if (gap) gap->SetActive(false);
}

void Tumble(const std::vector<pl::Ref<pl::GameObject>>& rocks, pl::Random& random, float lo, float hi) {
    for (const pl::Ref<pl::GameObject>& rock : rocks)
        if (rock) rock->transform().Rotate(pl::Vector3::right(), random.Range(lo, hi), pl::Space::Self);
}
}  // namespace

void RockWallTwister::Awake() {
    if (!myTransform) myTransform = &transform();
}

void RockWallTwister::StartSpinning() {
    OpenOneGap(leftRocks, world().random());
    OpenOneGap(rightRocks, world().random());
}

void RockWallTwister::Update() {
    // The step is per frame and not scaled by time: at 60 frames a second it makes 120 degrees a
    // second.
    if (myTransform) myTransform->Rotate(pl::Vector3::up(), kWallDegreesPerFrame, pl::Space::Self);
    Tumble(leftRocks, world().random(), 3, 6);
    // The negated range makes this arm tumble the opposite way to the left one.
    Tumble(rightRocks, world().random(), -6, -3);
}

void RockWallTwister::Register(pl::TypeBuilder<RockWallTwister>& t) {
    t.Field("myTransform", &RockWallTwister::myTransform);
    t.Field("leftRocks", &RockWallTwister::leftRocks);
    t.Field("rightRocks", &RockWallTwister::rightRocks);
    t.Method("StartSpinning", &RockWallTwister::StartSpinning);
}
