#pragma once
// The tracks no channel owns: inactive copies of the track template, the last one returned handed
// out first. It only grows, one copy per request that finds it empty.
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Vix {

class VixAudioTrack;

class VixAudioTrackPool {
public:
    VixAudioTrackPool(Engine::GameObject* prefab, Engine::Transform* root, int defaultSize);
    VixAudioTrack* Get();
    void Recycle(VixAudioTrack* track);
    int Count() const { return static_cast<int>(m_objects.size()); }

private:
    VixAudioTrack* MakeCopy();
    std::vector<Engine::Ref<VixAudioTrack>> m_objects;
    int m_defaultSize;
    Engine::Ref<Engine::GameObject> m_prefab;
    Engine::Ref<Engine::Transform> m_root;
};

}  // namespace Vix
