/*
 * Copies the controller's values into its profile's ZoomBlur on every Update, so edits made
 * directly to those four parameters are overwritten.
 */
#include "game/PostProcessing/ZoomBlurController.h"

#include "engine/reflection/Registration.h"
#include "game/PostProcessing/ZoomBlur.h"

template struct Engine::RegisterComponent<ZoomBlurController>;

void ZoomBlurController::Update() {
    if (!volumeProfile) return;
    // Swapping volumeProfile triggers a new lookup, so the cached pointer is not used for another
    // profile. Holding m_lookedUpIn as a shared_ptr also keeps the profile it came from alive.
    if (!zoomBlur || m_lookedUpIn != volumeProfile) {
        m_lookedUpIn = volumeProfile;
        zoomBlur = volumeProfile->Get<ZoomBlur>();
        if (!zoomBlur) return;
    }
    zoomBlur->focusPower.SetValue(focusPower);
    zoomBlur->focusDetail.SetValue(focusDetail);
    zoomBlur->focusScreenPosition.SetValue(focusScreenPosition);
    zoomBlur->referenceResolutionX.SetValue(referenceResolutionX);
}

void ZoomBlurController::Reflect(Engine::TypeBuilder<ZoomBlurController>& t) {
    t.Field("volumeProfile", &ZoomBlurController::volumeProfile);
    t.Field("focusPower", &ZoomBlurController::focusPower);
    t.Field("focusDetail", &ZoomBlurController::focusDetail);
    t.Field("referenceResolutionX", &ZoomBlurController::referenceResolutionX);
    t.Field("focusScreenPosition", &ZoomBlurController::focusScreenPosition);
}
