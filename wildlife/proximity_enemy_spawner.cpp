/*
 * Borrows a group of animals from SimManager's pools when a spawn enabler enters, and gives it
 * back some time after the enabler leaves. ActivateSpawner fills myDinos and places each member;
 * BeginDeactivation prunes that list and keeps polling until no member is active, then
 * DeactivateSpawner returns the rest. isActive marks that a group is out. A member counts as owned
 * only while its mySpawner points back here, so the list alone never decides what is returned.
 */
#include "wildlife/proximity_enemy_spawner.h"

#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "wildlife/enemy_behavior_controller.h"

namespace {
// A fish starts up to this far below the spawner, a critter this far above it.
constexpr float kFishDepth = 0.2f;
constexpr float kCritterLift = 0.3f;
constexpr int kNeutralRolls = 10;

bool IsSpawnEnabler(const pl::Collider& other) {
    return other.gameObject().CompareTag("SpawnEnabler");
}
}  // namespace

void ProximityEnemySpawner::Awake() {
    if (!myTransform) myTransform = &transform();
}

void ProximityEnemySpawner::OnTriggerEnter(pl::Collider& other) {
    if (IsSpawnEnabler(other)) ActivateSpawner();
}

void ProximityEnemySpawner::OnTriggerExit(pl::Collider& other) {
    if (!IsSpawnEnabler(other)) return;
    // One retirement at a time: each leaving would otherwise start another polling chain.
    CancelInvoke("BeginDeactivation");
    CancelInvoke("DeactivateSpawner");
    BeginDeactivation();
}

void ProximityEnemySpawner::OnDisable() {
    // Clears every pending timer, so no retirement step fires after the group has been returned
    // here.
    CancelInvoke();
    isActive = false;
    // Going with its scene: the animals go too, there is no pool to park them in.
    if (!IsDestroyPending()) ReturnGroup();
    myDinos.clear();
}

// myDinos can hold outdated entries: an animal may have gone back to its pool and been placed by
// another spawner, which then overwrote its mySpawner. The back pointer is what tells them apart.
std::vector<pl::GameObject*> ProximityEnemySpawner::OwnMembers() const {
    std::vector<pl::GameObject*> own;
    for (const pl::Ref<pl::GameObject>& member : myDinos) {
        if (!member) continue;
        const auto* c = member->GetComponent<EnemyBehaviorController>();
        if (c && c->mySpawner.get() == this) own.push_back(member.get());
    }
    return own;
}

bool ProximityEnemySpawner::AnyMemberActive() const {
    for (pl::GameObject* member : OwnMembers())
        if (member->GetComponent<EnemyBehaviorController>()->CheckIsActive()) return true;
    return false;
}

void ProximityEnemySpawner::ReturnGroup() {
    SimManager* sim = SimManager::instance.get();
    // The loop runs over a separate list, so it is not disturbed if returning an animal changes
    // its owner.
    for (pl::GameObject* member : OwnMembers()) {
        if (sim) sim->ReturnDinosaur(member);
    }
}

void ProximityEnemySpawner::ActivateSpawner() {
    // An enabler coming back while the group is out gets no second group; it only calls off a
    // final step already scheduled.
    if (isActive) {
        CancelInvoke("DeactivateSpawner");
        return;
    }
    SimManager* sim = SimManager::instance.get();
    if (!sim) return;
    isActive = true;
    static const std::vector<int> kNone;
    const int zone = sim->curZoneIndex;
    // A zone outside the list falls back to an empty species list: with three entries, zone 3 or
    // -1 uses kNone. It is static so that the reference stays valid.
    const std::vector<int>& species = zone >= 0 && size_t(zone) < allBiomeDetails.size()
                                          ? allBiomeDetails[size_t(zone)].spawnableAnimalIndexes
                                          : kNone;
    pl::Random& random = world().random();
    switch (mySpawnType) {
        case SpawnerType::animal:
            myDinos = sim->GetDinosaurs(species, canForceSpawnMainAnimal, isSpiderSpawn);
            break;
        case SpawnerType::fish:
            // The upper bound is excluded, so the defaults 1 and 4 ask for one to three fish.
            myDinos = sim->GetHumanEnemy(species, random.Range(minDogToSpawn, maxDogToSpawn));
            break;
        case SpawnerType::critter:
            myDinos = sim->GetCritterEnemy(species);
            break;
    }
    // Rolled once, from 0 to 9, and shared, so the whole group gets the same number.
    const int neutralRoll = random.Range(0, kNeutralRolls);
    for (const pl::Ref<pl::GameObject>& member : myDinos) PlaceMember(*member, neutralRoll);
    RollEgg();
}

void ProximityEnemySpawner::PlaceMember(pl::GameObject& member, int neutralRoll) {
    pl::Random& random = world().random();
    const pl::Vector3 s = transform().position();
    const float d = horizontalSpawnDistance;
    // The area is a square, not a circle: a spawner at x = 100 with a distance of 5 gives x from
    // 95 to 105, and z likewise. Plain animals keep the spawner's own height.
    pl::Vector3 at{random.Range(s.x - d, s.x + d), s.y, random.Range(s.z - d, s.z + d)};
    if (mySpawnType == SpawnerType::fish)
        at.y = random.Range(s.y - kFishDepth, s.y);
    else if (mySpawnType == SpawnerType::critter)
        at.y = s.y + kCritterLift;
    member.transform().SetPositionAndRotation(at, pl::Quaternion::Euler(0, random.Range(0.0f, 360.0f), 0));
    if (auto* c = member.GetComponent<EnemyBehaviorController>()) {
        // This claims the member for the spawner. Without it OwnMembers would pass the animal
        // over, and it would be neither polled nor returned.
        c->mySpawner = this;
        c->SetInitialParameters(s, myDinos, neutralRoll);
    }
}

void ProximityEnemySpawner::RollEgg() {
    pl::Random& random = world().random();
    // About one activation in ten goes on to show an egg. With spawnEgg off, no random number is
    // drawn.
    if (!spawnEgg || random.value() >= kEggChance) return;
    const pl::Vector3 s = transform().position();
    // Later successes reuse the first egg, so its prefab is chosen only once.
    if (!myEgg) {
        if (eggPrefabs.empty()) return;
        const pl::GameObject* prefab = eggPrefabs[size_t(random.Range(0, int(eggPrefabs.size())))].get();
        if (!prefab) return;
        myEgg = &world().Instantiate(*prefab, s, pl::Quaternion::identity());
    }
    myEgg->SetActive(true);
    pl::RaycastHit hit;
    // The ray starts one unit above the spawner, so ground level with it is still hit; a length of
    // 25 reaches 24 below. On a miss, a new egg stays at the spawner and a reused one where it
    // last lay.
    if (world().Service<pl::PhysicsWorld>().Raycast(s + pl::Vector3::up(), pl::Vector3::down(), hit,
                                                    rayLength, std::uint32_t(rayLayerMask),
                                                    pl::QueryTriggerInteraction::Ignore))
        myEgg->transform().SetPosition(hit.point);
}

void ProximityEnemySpawner::HideEgg() {
    // Hidden rather than destroyed, so that RollEgg can show the same egg again.
    if (myEgg) myEgg->SetActive(false);
}

void ProximityEnemySpawner::BeginDeactivation() {
    // Animals left in a den stay where they lie and are no longer this spawner's; those gone back
    // to their pools meanwhile are dropped too.
    std::erase_if(myDinos, [this](const pl::Ref<pl::GameObject>& member) {
        auto* c = member ? member->GetComponent<EnemyBehaviorController>() : nullptr;
        if (!c || c->mySpawner.get() != this) return true;
        if (!c->isInDen) return false;
        // Clearing the owner as well as dropping the entry lets the animal stay in the den without
        // this spawner ever returning it.
        c->mySpawner = nullptr;
        return true;
    });
    // One active member repeats this check in 3 s; otherwise the final step follows after the same
    // delay, so a group stays out at least 3 s after the enabler leaves.
    Invoke(AnyMemberActive() ? "BeginDeactivation" : "DeactivateSpawner", kRetireCheckSeconds);
}

void ProximityEnemySpawner::DeactivateSpawner() {
    if (!isActive) return;
    // Asked again because a member may have become active during the delay; if so, polling resumes
    // and the group is kept.
    if (AnyMemberActive()) {
        Invoke("BeginDeactivation", kRetireCheckSeconds);
    } else {
        isActive = false;
        // Must come before the clear, as ReturnGroup finds its animals through myDinos.
        ReturnGroup();
        myDinos.clear();
    }
    HideEgg();
}

void ProximityEnemySpawner::Register(pl::TypeBuilder<ProximityEnemySpawner>& t) {
    t.Field("mySpawnType", &ProximityEnemySpawner::mySpawnType);
    t.Field("allBiomeDetails", &ProximityEnemySpawner::allBiomeDetails);
    t.Field("canForceSpawnMainAnimal", &ProximityEnemySpawner::canForceSpawnMainAnimal);
    t.Field("isSpiderSpawn", &ProximityEnemySpawner::isSpiderSpawn);
    t.Field("minDogToSpawn", &ProximityEnemySpawner::minDogToSpawn);
    t.Field("maxDogToSpawn", &ProximityEnemySpawner::maxDogToSpawn);
    t.Field("horizontalSpawnDistance", &ProximityEnemySpawner::horizontalSpawnDistance);
    t.Field("rayLength", &ProximityEnemySpawner::rayLength);
    t.Field("rayLayerMask", &ProximityEnemySpawner::rayLayerMask);
    t.Field("spawnEgg", &ProximityEnemySpawner::spawnEgg);
    t.Field("eggPrefabs", &ProximityEnemySpawner::eggPrefabs);
    t.Field("myEgg", &ProximityEnemySpawner::myEgg);
    t.Field("isActive", &ProximityEnemySpawner::isActive);
    t.Field("myDinos", &ProximityEnemySpawner::myDinos);
    t.Field("myTransform", &ProximityEnemySpawner::myTransform);
    t.Method("ActivateSpawner", &ProximityEnemySpawner::ActivateSpawner);
    // The timers refer to this method and the next by these strings, so a rename has to be made in
    // the Invoke and CancelInvoke calls too.
    t.Method("BeginDeactivation", &ProximityEnemySpawner::BeginDeactivation);
    t.Method("DeactivateSpawner", &ProximityEnemySpawner::DeactivateSpawner);
}
