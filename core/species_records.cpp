/*
 * Ties the members of a playable species to the text keys of its record, one builder call per
 * member. Smaller records nested inside it, such as the bones and age levels, bring their own
 * Describe from the header, so here they need only a single key each. The include below supplies
 * the full sound script class, which the header merely declares.
 */
#include "core/species_records.h"

#include "player/animal_sounds_script.h"

// A key and its member pointer are separate: renaming a member changes only the pointer, while a
// changed key no longer matches scene data written under the old one.
void PlayableAnimal::Describe(pl::RecordBuilder<PlayableAnimal>& r) {
    r.Field("name", &PlayableAnimal::name);
    r.Field("animalTransform", &PlayableAnimal::animalTransform);
    r.Field("animator", &PlayableAnimal::animator);
    r.Field("animalsSounds", &PlayableAnimal::animalsSounds);
    r.Field("animalsBendableBones", &PlayableAnimal::animalsBendableBones);
    r.Field("animalsSizeBones", &PlayableAnimal::animalsSizeBones);
    r.Field("mouthTreatPosition", &PlayableAnimal::mouthTreatPosition);
    r.Field("legTreatPosition", &PlayableAnimal::legTreatPosition);
    r.Field("dogRenderer", &PlayableAnimal::dogRenderer);
    r.Field("dogMaterial", &PlayableAnimal::dogMaterial);
    r.Field("povTransform", &PlayableAnimal::povTransform);
    r.Field("healthModifier", &PlayableAnimal::healthModifier);
    r.Field("attackModifier", &PlayableAnimal::attackModifier);
    r.Field("jumpModifier", &PlayableAnimal::jumpModifier);
    r.Field("canWalk", &PlayableAnimal::canWalk);
    r.Field("canFly", &PlayableAnimal::canFly);
    r.Field("canSwim", &PlayableAnimal::canSwim);
    r.Field("canSwimUnderwater", &PlayableAnimal::canSwimUnderwater);
    r.Field("canJump", &PlayableAnimal::canJump);
    r.Field("canHang", &PlayableAnimal::canHang);
    r.Field("canClimb", &PlayableAnimal::canClimb);
    r.Field("isCarnivore", &PlayableAnimal::isCarnivore);
    r.Field("eatsPlants", &PlayableAnimal::eatsPlants);
    r.Field("eatsFruit", &PlayableAnimal::eatsFruit);
    r.Field("eatsNuts", &PlayableAnimal::eatsNuts);
    r.Field("canKnockThingsDown", &PlayableAnimal::canKnockThingsDown);
    r.Field("treatIndex", &PlayableAnimal::treatIndex);
    r.Field("doesLayEggs", &PlayableAnimal::doesLayEggs);
    r.Field("keepGrounded", &PlayableAnimal::keepGrounded);
    r.Field("knockbackPounce", &PlayableAnimal::knockbackPounce);
    // Position is the den number, so true, false, true means dens 0 and 2.
    r.Field("denIndexes", &PlayableAnimal::denIndexes);
    r.Field("rigidbodyMass", &PlayableAnimal::rigidbodyMass);
    r.Field("rigidbodyDrag", &PlayableAnimal::rigidbodyDrag);
    r.Field("previewScale", &PlayableAnimal::previewScale);
    r.Field("previewOffset", &PlayableAnimal::previewOffset);
    // Order matters, since the position in this list is the age.
    r.Field("ageLevels", &PlayableAnimal::ageLevels);
}
