/*
 * Sets the alpha hit threshold of the image beside it on Awake, and exposes the object's active
 * flag.
 */
#include "game/UI/Widgets/ImageAlphaCollider.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"

namespace {
// On the 0 to 1 scale: an 8-bit alpha of 25 (0.098) falls below it, 26 (0.102) does not.
constexpr float kAlphaHitThreshold = 0.1f;
}  // namespace

bool ImageAlphaCollider::IsActive() const {
    return gameObject()->activeSelf();
}

void ImageAlphaCollider::SetActive(bool active) {
    gameObject()->SetActive(active);
}

void ImageAlphaCollider::Awake() {
    // Without an image nothing is set.
    if (Engine::Image* image = Image()) image->SetAlphaHitTestMinimumThreshold(kAlphaHitThreshold);
}

void ImageAlphaCollider::Reflect(Engine::TypeBuilder<ImageAlphaCollider>&) {}

namespace {
const Engine::RegisterComponent<ImageAlphaCollider> kImageAlphaColliderComponent;
}  // namespace
