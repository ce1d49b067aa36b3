#pragma once
// Where the game is heard from: an enabled flag on a camera object. Nothing is mixed yet; the
// flag says which camera would be heard.
#include "engine/core/Component.h"

namespace Engine {

class AudioListener : public Behaviour {
public:
    // The listener on `object` (null when none); enables or disables it when there is one.
    static void SetEnabledOn(class GameObject* object, bool enabled);
};

}  // namespace Engine
