#include "wildlife/hazards/ice_spike_projecticle.h"

#include "platform/core/game_object.h"
#include "wildlife/hazards/hazard_contact.h"

void IceSpikeProjecticle::OnEnable() {
    if (!myTransform) myTransform = &transform();
    // A spike that hit early and is drawn again gets its whole flight: the old life's end is dropped.
    CancelInvoke("DisableSpike");
    Invoke("DisableSpike", kLifeSeconds);
}

void IceSpikeProjecticle::Update() {
    if (myTransform) myTransform->Translate(pl::Vector3::forward() * kStepPerFrame, pl::Space::Self);
}

void IceSpikeProjecticle::OnTriggerEnter(pl::Collider& other) {
    if (hazard::HurtEnteringPlayer(other, kDamage, false)) DisableSpike();
}

void IceSpikeProjecticle::DisableSpike() {
    gameObject().SetActive(false);
}

void IceSpikeProjecticle::Register(pl::TypeBuilder<IceSpikeProjecticle>& t) {
    t.Field("myTransform", &IceSpikeProjecticle::myTransform);
    t.Method("DisableSpike", &IceSpikeProjecticle::DisableSpike);
}
