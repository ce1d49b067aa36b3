/*
 * Keeps a list of the living listeners, filled by the constructor and emptied by the destructor,
 * and picks from it the point the game is heard from.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace Engine {

namespace {
// Every listener alive; each removes itself when it is destroyed.
std::vector<AudioListener*>& Listeners() {
    static std::vector<AudioListener*> listeners;
    return listeners;
}
}  // namespace

AudioListener::AudioListener() {
    Listeners().push_back(this);
}

AudioListener::~AudioListener() {
    auto& all = Listeners();
    // remove() keeps the order of the rest, so among several usable listeners the one created
    // first still wins in HeardFrom.
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void AudioListener::SetEnabledOn(GameObject* object, bool enabled) {
    if (!object) return;
    if (auto* listener = object->GetComponent<AudioListener>()) listener->SetEnabled(enabled);
}

Vector3 AudioListener::HeardFrom() {
    for (AudioListener* listener : Listeners())
        if (listener->isActiveAndEnabled() && listener->transform()) return listener->transform()->position();
    return Vector3(0, 0, 0);
}

}  // namespace Engine
