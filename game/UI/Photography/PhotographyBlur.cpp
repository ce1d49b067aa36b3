/*
 * Turns zoom events into an image alpha that rises and falls gradually. An event only sets a flag;
 * Update spends that flag once per frame, moves the magnitude up or down and writes it to the
 * image.
 */
#include "game/UI/Photography/PhotographyBlur.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/reflection/Registration.h"
#include "engine/ui/TranslucentImage.h"
#include "game/Controller/Camera/DomainEvents/ZoomDeltaEvent.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::UI {

void PhotographyBlur::Awake() {
    m_transImage = GetComponent<Engine::TranslucentImage>();
    Utilities::DomainEvents::RegisterAsObservable<Controllers::ZoomDeltaEvent>()
        .Subscribe([this](const Controllers::ZoomDeltaEvent& e) { OnZoomDelta(e); })
        .AddTo(this);
}

void PhotographyBlur::OnZoomDelta(const Controllers::ZoomDeltaEvent& e) {
    // The sign is ignored: with a threshold of 0.1, a delta of -0.15 counts, while one equal to
    // the threshold does not.
    if (std::fabs(e.delta) > zoomThreshold) m_isZoom = true;
}

void PhotographyBlur::Update() {
    float dt = Engine::Time::deltaTime();
    // Speeds are per second: at 0.2 a full rise takes 5 seconds, at 0.1 a full fall takes 10.
    m_magnitude += m_isZoom ? dt * increasementSpeed : -dt * decreasementSpeed;
    m_magnitude = std::clamp(m_magnitude, 0.0f, 1.0f);
    // Without this reset one zoom step would keep the blur rising for good.
    m_isZoom = false;
    if (Engine::TranslucentImage* image = m_transImage.get()) {
        Engine::Color c = image->color();
        c.a = m_magnitude;
        image->SetColor(c);
    }
}

void PhotographyBlur::Reflect(Engine::TypeBuilder<PhotographyBlur>& t) {
    t.Field("increasementSpeed", &PhotographyBlur::increasementSpeed);
    t.Field("decreasementSpeed", &PhotographyBlur::decreasementSpeed);
    t.Field("zoomThreshold", &PhotographyBlur::zoomThreshold);
}

namespace {
const Engine::RegisterComponent<PhotographyBlur> kPhotographyBlurComponent;
}  // namespace

}  // namespace Tarn::UI
