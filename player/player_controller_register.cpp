// The designer fields of the player's animal, by feature, and the methods that scenes, timers and
// buttons call by name. Each feature adds its by-name methods to the block at the end.
#include "player/player_controller.h"
#include "player/touch_follow_camera.h"

void PlayerController::PlayableAnimal::Describe(pl::RecordBuilder<PlayableAnimal>& r) {
    r.Field("name", &PlayableAnimal::name);
    r.Field("animalTransform", &PlayableAnimal::animalTransform);
    r.Field("animator", &PlayableAnimal::animator);
    // TODO(animal sounds): r.Field("animalsSounds", ...) once AnimalSoundsScript exists.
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
    r.Field("denIndexes", &PlayableAnimal::denIndexes);
    r.Field("rigidbodyMass", &PlayableAnimal::rigidbodyMass);
    r.Field("rigidbodyDrag", &PlayableAnimal::rigidbodyDrag);
    r.Field("previewScale", &PlayableAnimal::previewScale);
    r.Field("previewOffset", &PlayableAnimal::previewOffset);
    r.Field("ageLevels", &PlayableAnimal::ageLevels);
}

void PlayerController::Register(pl::TypeBuilder<PlayerController>& t) {
    // own components
    // myTransform, myRigidbody and myAudio are found on the object when it wakes up.
    t.Field("modelHolder", &PlayerController::modelHolder);
    t.Field("bodyCollider", &PlayerController::bodyCollider);
    t.Field("extraGravityForce", &PlayerController::extraGravityForce);
    t.Field("rayPosition", &PlayerController::rayPosition);
    t.Field("climbRayPosition", &PlayerController::climbRayPosition);
    t.Field("fullJoystick", &PlayerController::fullJoystick);
    t.Field("myGrounder", &PlayerController::myGrounder);
    t.Field("levelUpParticleEffect", &PlayerController::levelUpParticleEffect);
    t.Field("shader1", &PlayerController::shader1);
    t.Field("shader2", &PlayerController::shader2);
    t.Field("genderColorDifference", &PlayerController::genderColorDifference);

    // species and looks
    t.Field("myPlayableAnimals", &PlayerController::myPlayableAnimals);
    // `animal` and `hit` are runtime state, set by SetDog and the ground rays.
    t.Field("curAnimalIndex", &PlayerController::curAnimalIndex);
    t.Field("curAgeIndex", &PlayerController::curAgeIndex);
    t.Field("genderIndex", &PlayerController::genderIndex);
    t.Field("curColorIndex", &PlayerController::curColorIndex);
    t.Field("curColorManeIndex", &PlayerController::curColorManeIndex);
    t.Field("heightMultiplier", &PlayerController::heightMultiplier);
    t.Field("myAnimator", &PlayerController::myAnimator);
    t.Field("swimSoundClip", &PlayerController::swimSoundClip);
    t.Field("splashSoundClip", &PlayerController::splashSoundClip);

    // stats
    t.Field("curLevel", &PlayerController::curLevel);
    t.Field("attackDamage", &PlayerController::attackDamage);
    t.Field("attackDamageModifier", &PlayerController::attackDamageModifier);
    t.Field("attackSpeedModifier", &PlayerController::attackSpeedModifier);
    t.Field("runSpeedModifier", &PlayerController::runSpeedModifier);
    t.Field("critChanceModifier", &PlayerController::critChanceModifier);
    t.Field("dogSpeed", &PlayerController::dogSpeed);
    t.Field("forceMultiplier", &PlayerController::forceMultiplier);
    t.Field("lifeStealActive", &PlayerController::lifeStealActive);
    t.Field("lifeStealEffectStrength", &PlayerController::lifeStealEffectStrength);

    // rage and stealth stats
    t.Field("rabidAttackModifier", &PlayerController::rabidAttackModifier);
    t.Field("nonRageAtkModifier", &PlayerController::nonRageAtkModifier);
    t.Field("nonRageAtkSpeedModifier", &PlayerController::nonRageAtkSpeedModifier);
    t.Field("nonRageRunSpeedModifier", &PlayerController::nonRageRunSpeedModifier);

    // action gates
    t.Field("canAct", &PlayerController::canAct);
    t.Field("canMove", &PlayerController::canMove);
    t.Field("canAttack", &PlayerController::canAttack);
    t.Field("canAttack2", &PlayerController::canAttack2);
    t.Field("canJump", &PlayerController::canJump);
    t.Field("canRoar", &PlayerController::canRoar);
    t.Field("canGrowl", &PlayerController::canGrowl);
    t.Field("canPee", &PlayerController::canPee);
    t.Field("canGoStealth", &PlayerController::canGoStealth);
    t.Field("canGrab", &PlayerController::canGrab);
    t.Field("isAlive", &PlayerController::isAlive);

    // movement
    t.Field("forceAmount", &PlayerController::forceAmount);
    t.Field("rotateAmount", &PlayerController::rotateAmount);
    t.Field("tempForce", &PlayerController::tempForce);
    t.Field("curAngle", &PlayerController::curAngle);
    t.Field("isGrounded", &PlayerController::isGrounded);
    t.Field("isClimbing", &PlayerController::isClimbing);
    t.Field("isWalking", &PlayerController::isWalking);
    t.Field("isRunning", &PlayerController::isRunning);
    t.Field("isLaying", &PlayerController::isLaying);
    t.Field("isTouchRotating", &PlayerController::isTouchRotating);
    t.Field("curGroundTag", &PlayerController::curGroundTag);
    t.Field("groundLayers", &PlayerController::groundLayers);
    t.Field("rayLength", &PlayerController::rayLength);
    t.Field("gustForces", &PlayerController::gustForces);
    t.Field("runButtonScale", &PlayerController::runButtonScale);
    t.Field("isRunButtonShown", &PlayerController::isRunButtonShown);
    t.Field("jumpButton", &PlayerController::jumpButton);
    t.Field("jumpCooldownSprite", &PlayerController::jumpCooldownSprite);
    t.Field("runWaterParticles", &PlayerController::runWaterParticles);
    t.Field("splashParticles", &PlayerController::splashParticles);
    t.Field("startFastSwimParticle", &PlayerController::startFastSwimParticle);

    // camera
    t.Field("myCamController", &PlayerController::myCamController);
    t.Field("playerCamera", &PlayerController::playerCamera);
    t.Field("camTransform", &PlayerController::camTransform);
    t.Field("camLookScript", &PlayerController::camLookScript);
    t.Field("cameraPanSpot", &PlayerController::cameraPanSpot);
    t.Field("targetCamFOV", &PlayerController::targetCamFOV);
    t.Field("cameraIsLocked", &PlayerController::cameraIsLocked);
    t.Field("isPOV", &PlayerController::isPOV);

    // combat
    t.Field("mouthCollider", &PlayerController::mouthCollider);
    t.Field("swipeCollider", &PlayerController::swipeCollider);
    t.Field("lockedOnEnemy", &PlayerController::lockedOnEnemy);
    t.Field("enemyIsAttacking", &PlayerController::enemyIsAttacking);
    t.Field("forceCrit", &PlayerController::forceCrit);
    t.Field("isRiding", &PlayerController::isRiding);
    t.Field("isChalleningMate", &PlayerController::isChalleningMate);
    t.Field("curTarget", &PlayerController::curTarget);
    t.Field("toggleEnemyButton", &PlayerController::toggleEnemyButton);
    t.Field("tempPounceObject", &PlayerController::tempPounceObject);
    t.Field("perfectPounceEffect", &PlayerController::perfectPounceEffect);
    t.Field("floatingTextEmitter", &PlayerController::floatingTextEmitter);

    // hold actions
    t.Field("dig_GUITransform", &PlayerController::dig_GUITransform);
    t.Field("eatButton", &PlayerController::eatButton);
    t.Field("digButton", &PlayerController::digButton);
    t.Field("rockSmashButton", &PlayerController::rockSmashButton);
    t.Field("geyserInteractButton", &PlayerController::geyserInteractButton);
    t.Field("fireInteractButton", &PlayerController::fireInteractButton);
    t.Field("eatSlider", &PlayerController::eatSlider);
    t.Field("digSlider", &PlayerController::digSlider);
    t.Field("drinkSlider", &PlayerController::drinkSlider);
    t.Field("rockSmashSlider", &PlayerController::rockSmashSlider);
    t.Field("digLabel", &PlayerController::digLabel);
    t.Field("digIcon", &PlayerController::digIcon);
    t.Field("eatCollider", &PlayerController::eatCollider);
    t.Field("digParticleObject", &PlayerController::digParticleObject);
    t.Field("diggingLoop", &PlayerController::diggingLoop);
    t.Field("curObjectToEat", &PlayerController::curObjectToEat);
    t.Field("curDigObject", &PlayerController::curDigObject);
    t.Field("curBreakObject", &PlayerController::curBreakObject);
    t.Field("curGeyserObject", &PlayerController::curGeyserObject);
    t.Field("curFireObject", &PlayerController::curFireObject);
    t.Field("eatCompletionAmount", &PlayerController::eatCompletionAmount);
    t.Field("digCompletionAmount", &PlayerController::digCompletionAmount);
    t.Field("drinkCompletionAmount", &PlayerController::drinkCompletionAmount);
    t.Field("breakCompletionAmount", &PlayerController::breakCompletionAmount);
    t.Field("isEating", &PlayerController::isEating);
    t.Field("isDigging", &PlayerController::isDigging);
    t.Field("isDrinking", &PlayerController::isDrinking);
    t.Field("isBreaking", &PlayerController::isBreaking);

    // carrying and hazards
    t.Field("curPrey", &PlayerController::curPrey);
    t.Field("carryingPrey", &PlayerController::carryingPrey);
    t.Field("isDragging", &PlayerController::isDragging);
    t.Field("isCarryingObject", &PlayerController::isCarryingObject);
    t.Field("curCarryObject", &PlayerController::curCarryObject);
    t.Field("curCarryObjectTag", &PlayerController::curCarryObjectTag);
    t.Field("isBurning", &PlayerController::isBurning);
    t.Field("isFreezing", &PlayerController::isFreezing);

    // water, flight and web
    t.Field("swimCollider", &PlayerController::swimCollider);
    t.Field("submergedCollider", &PlayerController::submergedCollider);
    t.Field("isSwimming", &PlayerController::isSwimming);
    t.Field("isSubmergedInWater", &PlayerController::isSubmergedInWater);
    t.Field("isInWater", &PlayerController::isInWater);
    t.Field("curWaterHeight", &PlayerController::curWaterHeight);
    t.Field("wakeParticles", &PlayerController::wakeParticles);
    t.Field("isFlying", &PlayerController::isFlying);
    t.Field("isFlyingUp", &PlayerController::isFlyingUp);
    t.Field("isFlyingDown", &PlayerController::isFlyingDown);
    t.Field("canGetGrounded", &PlayerController::canGetGrounded);
    t.Field("landButton", &PlayerController::landButton);
    t.Field("takeFlightButton", &PlayerController::takeFlightButton);
    t.Field("flyUpButton", &PlayerController::flyUpButton);
    t.Field("flyDownButton", &PlayerController::flyDownButton);
    t.Field("flyModeIcon", &PlayerController::flyModeIcon);
    t.Field("wooshSoundSource", &PlayerController::wooshSoundSource);
    // TODO(swimming and web): t.Field("myWebManager", ...) once WebManager exists.
    t.Field("webShootMask", &PlayerController::webShootMask);

    // skills
    t.Field("ability1Level", &PlayerController::ability1Level);
    t.Field("ability2Level", &PlayerController::ability2Level);
    t.Field("ability3Level", &PlayerController::ability3Level);
    t.Field("ability1CooldownSprites", &PlayerController::ability1CooldownSprites);
    t.Field("ability2CooldownSprites", &PlayerController::ability2CooldownSprites);
    t.Field("ability3CooldownSprites", &PlayerController::ability3CooldownSprites);
    t.Field("isStealthed", &PlayerController::isStealthed);
    t.Field("stealthParticles", &PlayerController::stealthParticles);
    t.Field("stealthSound", &PlayerController::stealthSound);
    t.Field("abilityAudiosource", &PlayerController::abilityAudiosource);
    t.Field("spikeyFurActive", &PlayerController::spikeyFurActive);
    t.Field("sharpFangsActive", &PlayerController::sharpFangsActive);
    t.Field("autoDodgeEnabled", &PlayerController::autoDodgeEnabled);
    t.Field("ability3_2IsActive", &PlayerController::ability3_2IsActive);
    t.Field("isTracking", &PlayerController::isTracking);
    t.Field("isEnraged", &PlayerController::isEnraged);

    // voice and social
    t.Field("roarCollider", &PlayerController::roarCollider);
    t.Field("peeCollider", &PlayerController::peeCollider);
    t.Field("peeSoundClip", &PlayerController::peeSoundClip);
    t.Field("peeParticleEffect", &PlayerController::peeParticleEffect);
    t.Field("barkCooldownSprite", &PlayerController::barkCooldownSprite);
    t.Field("soundsScaleTween", &PlayerController::soundsScaleTween);
    t.Field("soundPanelActive", &PlayerController::soundPanelActive);

    // stored for the scene, read by nothing else
    t.Field("curElementIndex", &PlayerController::curElementIndex);
    t.Field("isDualJoysticks", &PlayerController::isDualJoysticks);

    // --- methods by name ---
    // set-up, looks and stats
    t.Method("FreeCamera", &PlayerController::FreeCamera);
    t.Method("SetMale", &PlayerController::SetMale);
    t.Method("SetFemale", &PlayerController::SetFemale);
    t.Method("SetElementIndex", &PlayerController::SetElementIndex);
    t.Method("SetDualJoysticks", &PlayerController::SetDualJoysticks);
    t.Method("SetTailSize", &PlayerController::SetTailSize);
    t.Method("SetHeadSize", &PlayerController::SetHeadSize);
    t.Method("SetEarSize", &PlayerController::SetEarSize);
    t.Method("SetSnoutSize", &PlayerController::SetSnoutSize);
    t.Method("SetPawSize", &PlayerController::SetPawSize);
    t.Method("SetHeightSize", &PlayerController::SetHeightSize);
    t.Method("SetPitch", &PlayerController::SetPitch);
    t.Method("SetNormalMat", &PlayerController::SetNormalMat);
    t.Method("SetStatsForLevel", &PlayerController::SetStatsForLevel);
    t.Method("CalculateRunSpeed", &PlayerController::CalculateRunSpeed);
    t.Method("CalculateAttackDamage", &PlayerController::CalculateAttackDamage);
    t.Method("LeveledUp", &PlayerController::LeveledUp);
    t.Method("ShutOffLevelUpParticles", &PlayerController::ShutOffLevelUpParticles);
    // locomotion
    t.Method("Run", &PlayerController::Run);
    t.Method("StopRunning", &PlayerController::StopRunning);
    t.Method("OutOfEnergy", &PlayerController::OutOfEnergy);
    t.Method("DonePanting", &PlayerController::DonePanting);
    t.Method("Jump", &PlayerController::Jump);
    t.Method("CanJumpAgain", &PlayerController::CanJumpAgain);
    t.Method("CheckIfGrounded", &PlayerController::CheckIfGrounded);
    t.Method("PlayIdle", &PlayerController::PlayIdle);
    t.Method("LayDown", &PlayerController::LayDown);
    t.Method("InterruptIdles", &PlayerController::InterruptIdles);
    t.Method("LerpGrounderValues", &PlayerController::LerpGrounderValues);
    t.Method("ShowRunButton", &PlayerController::ShowRunButton);
    t.Method("HideRunButton", &PlayerController::HideRunButton);
    t.Method("ChangeCameraFOV", &PlayerController::ChangeCameraFOV);
    t.Method("GrowCameraFOV", &PlayerController::GrowCameraFOV);
    t.Method("ShrinkCameraFOV", &PlayerController::ShrinkCameraFOV);
    t.Method("POVCamera", &PlayerController::POVCamera);
    t.Method("LockCamera", &PlayerController::LockCamera);
    t.Method("FinishedCameraTween", &PlayerController::FinishedCameraTween);
    t.Method("FallDeath", &PlayerController::FallDeath);
    t.Method("UpdateAnimatorVariables", &PlayerController::UpdateAnimatorVariables);
    t.Method("PlayRoarAnimation", &PlayerController::PlayRoarAnimation);
    t.Method("AllowMove", &PlayerController::AllowMove);
    t.Method("SetIsTouchRotating", &PlayerController::SetIsTouchRotating);
    t.Method("PlayerSurfaceSplash", &PlayerController::PlayerSurfaceSplash);
    t.Method("DisableSplashParticles", &PlayerController::DisableSplashParticles);
    t.Method("DeactivateMovementSplash", &PlayerController::DeactivateMovementSplash);
    RegisterCombat(t);
}
