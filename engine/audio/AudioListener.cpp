#include "engine/audio/AudioListener.h"

#include "engine/core/GameObject.h"

namespace Engine {

void AudioListener::SetEnabledOn(GameObject* object, bool enabled) {
    if (!object) return;
    if (auto* listener = object->GetComponent<AudioListener>()) listener->SetEnabled(enabled);
}

}  // namespace Engine
