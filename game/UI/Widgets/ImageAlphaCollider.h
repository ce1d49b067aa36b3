#pragma once
// Lets hits through the transparent pixels of the image on its object (alpha below 0.1).
#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/Image.h"

class ImageAlphaCollider : public Engine::MonoBehaviour {
public:
    Engine::Image* Image() const { return GetComponent<Engine::Image>(); }
    // The object's own active flag, whatever its parents say.
    bool IsActive() const;
    void SetActive(bool active);

    void Awake() override;

    static void Reflect(Engine::TypeBuilder<ImageAlphaCollider>& t);
};
