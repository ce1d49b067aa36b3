#pragma once
// Plays a sound key on the sound channel each time the configured event of the object happens
// (within the base's trigger count).
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "framework/Components/EventTriggerBehaviourBase.h"

namespace Tarn::Utilities {

class VixSoundEventTrigger : public Basalt::EventTriggerBehaviourBase {
public:
    std::string SoundName;

    void Awake() override;
    void TriggerSound(const std::string& sound);

    static void Reflect(Engine::TypeBuilder<VixSoundEventTrigger>& t);

private:
    bool m_hooked = false;
};

inline const Engine::RegisterComponent<VixSoundEventTrigger> kVixSoundEventTriggerComponent;

}  // namespace Tarn::Utilities
