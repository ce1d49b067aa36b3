#pragma once
// Where the game is heard from: the first enabled listener of an active object is the mixer's
// ear for 3-D sources (the world origin when there is none).
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace Engine {

class AudioListener : public Behaviour {
public:
    AudioListener();
    ~AudioListener() override;

    // The listener on `object` (null when none); enables or disables it when there is one.
    static void SetEnabledOn(class GameObject* object, bool enabled);
    // The position of the listener heard from now.
    static Vector3 HeardFrom();
};

}  // namespace Engine
