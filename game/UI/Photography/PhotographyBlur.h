#pragma once
// Blurs the camera view while the lens is still travelling after a zoom: the blur image's alpha
// rises while the camera reports zoom steps above the threshold and falls otherwise.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {
class TranslucentImage;
}

namespace Tarn::Controllers {
struct ZoomDeltaEvent;
}

namespace Tarn::UI {

class PhotographyBlur : public Engine::MonoBehaviour {
public:
    float increasementSpeed = 0.2f;
    float decreasementSpeed = 0.1f;
    float zoomThreshold = 0.1f;

    float magnitude() const { return m_magnitude; }

    void Awake() override;
    void Update() override;

    static void Reflect(Engine::TypeBuilder<PhotographyBlur>& t);

private:
    void OnZoomDelta(const Controllers::ZoomDeltaEvent& e);

    Engine::Ref<Engine::TranslucentImage> m_transImage;
    bool m_isZoom = false;
    float m_magnitude = 0;
};

}  // namespace Tarn::UI
