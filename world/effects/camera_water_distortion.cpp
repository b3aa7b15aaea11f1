/*
 * SplashCamera shows the overlay at full strength, and Update counts that strength down frame by
 * frame until it switches the overlay off. A new splash during the countdown starts it again from
 * the top.
 */
#include "world/effects/camera_water_distortion.h"

void CameraWaterDistortion::SplashCamera() {
    if (myRenderer) myRenderer->SetEnabled(true);
    if (myDistortionMat) myDistortionMat->SetFloat("_Intensity", kStartIntensity);
    isSplashing = true;
    splashIntensity = kStartIntensity;
}

void CameraWaterDistortion::Update() {
    // From 0.6 in steps of 0.02 the fade lasts about 30 frames; the switch-off comes on the frame
    // after the strength reaches zero or below.
    if (isSplashing && splashIntensity > 0) {
        splashIntensity -= kFadePerFrame;
        if (myDistortionMat) {
            myDistortionMat->SetFloat("_Intensity", splashIntensity);
            // The vertical offset follows the strength, so the normal map slides as the splash
            // fades: at 0.3 it is -0.3.
            myDistortionMat->SetTextureOffset("_Normal", -pl::Vector2{splashOffset.x, splashIntensity});
        }
        return;
    }
    // This also runs on every idle frame, so a renderer enabled elsewhere goes off again unless
    // `isSplashing` is set.
    if (myRenderer) myRenderer->SetEnabled(false);
    isSplashing = false;
    splashIntensity = 0;
    if (myDistortionMat) myDistortionMat->SetFloat("_Intensity", 0);
}

void CameraWaterDistortion::Register(pl::TypeBuilder<CameraWaterDistortion>& t) {
    t.Field("myRenderer", &CameraWaterDistortion::myRenderer);
    t.Field("myDistortionMat", &CameraWaterDistortion::myDistortionMat);
    t.Field("isSplashing", &CameraWaterDistortion::isSplashing);
    t.Field("splashIntensity", &CameraWaterDistortion::splashIntensity);
    t.Field("splashOffset", &CameraWaterDistortion::splashOffset);
    t.Method("SplashCamera", &CameraWaterDistortion::SplashCamera);
}
