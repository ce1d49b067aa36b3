/*
 * Keeps the unowned tracks as a stack of inactive objects. New copies and returned tracks both
 * enter through Recycle, and Get activates the one on top.
 */
#include "audio/VixAudioTrackPool.h"

#include "audio/VixAudioTrack.h"
#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"

namespace Vix {

VixAudioTrackPool::VixAudioTrackPool(Engine::GameObject* prefab, Engine::Transform* root, int defaultSize)
    : m_defaultSize(defaultSize), m_prefab(prefab), m_root(root) {
    for (int i = 0; i < defaultSize; ++i) Recycle(MakeCopy());
}

// Null when the template is gone or carries no track; Recycle ignores that, so the pool stays
// empty and Get returns null.
VixAudioTrack* VixAudioTrackPool::MakeCopy() {
    Engine::GameObject* prefab = m_prefab.get();
    if (!prefab) return nullptr;
    Engine::GameObject* copy = Engine::Instantiate(prefab, m_root.get());
    copy->SetName(prefab->name());
    return copy->GetComponent<VixAudioTrack>();
}

VixAudioTrack* VixAudioTrackPool::Get() {
    // Copies destroyed with their scene (or by anyone else) are dropped.
    while (!m_objects.empty() && !m_objects.back()) m_objects.pop_back();
    if (m_objects.empty()) Recycle(MakeCopy());
    if (m_objects.empty()) return nullptr;
    VixAudioTrack* track = m_objects.back().get();
    m_objects.pop_back();
    track->gameObject()->SetActive(true);
    return track;
}

// The list is not searched, so a track must be returned once per Get; otherwise two channels would
// receive it.
void VixAudioTrackPool::Recycle(VixAudioTrack* track) {
    if (!track) return;
    track->gameObject()->SetActive(false);
    m_objects.emplace_back(track);
}

}  // namespace Vix
