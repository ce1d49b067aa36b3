#pragma once
// A press sound and its release sound on a UI element; the release plays the clip number the
// press chose, so paired clips match.
#include <cstdint>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/ui/events/EventInterfaces.h"

namespace Tarn::Utilities {

class VixMouseSoundEventTrigger : public Engine::MonoBehaviour,
                                  public Engine::IPointerDownHandler,
                                  public Engine::IPointerUpHandler {
public:
    std::string MouseDown;
    std::string MouseUp;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    int32_t LastIndex() const { return m_index; }

    static void Reflect(Engine::TypeBuilder<VixMouseSoundEventTrigger>& t);

private:
    int32_t m_index = -1;
};

inline const Engine::RegisterComponent<VixMouseSoundEventTrigger> kVixMouseSoundEventTriggerComponent;

}  // namespace Tarn::Utilities
