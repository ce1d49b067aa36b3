/*
 * Turns a touch into pointer data, lets the event system collect what lies under it and picks the
 * first hit whose layer passes the mask. The pointer data and both result buffers are members
 * overwritten by the next cast, so one handler serves one cast at a time. A cast may also create
 * the event system it needs.
 */
#include "game/Input/Raycasting/TarnRaycastHandler.h"

#include "engine/core/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/StandaloneInputModule.h"

namespace Tarn::Inputs {

Engine::EventSystem* TarnRaycastHandler::eventSystem() {
    if (Engine::EventSystem* current = Engine::EventSystem::current()) return current;
    Engine::GameObject* go = Engine::GameObject::Create("EventSystem");
    auto* es = go->AddComponent<Engine::EventSystem>();
    go->AddComponent<Engine::StandaloneInputModule>();
    return es;
}

Engine::RaycastResult TarnRaycastHandler::GetCastResult(const Touch::Touch& touch, int mask) {
    Engine::EventSystem* es = eventSystem();
    // Starts from new pointer data so that nothing from the previous touch's cast carries over.
    m_pointerData = Engine::PointerEventData{};
    m_pointerData.pointerId = touch.fingerId;
    m_pointerData.Reset();
    m_pointerData.position = touch.position;
    m_pointerData.button = Engine::PointerEventData::InputButton::Left;
    m_results.clear();
    if (es) GetEventSystemCast(m_pointerData, m_results);
    Engine::RaycastResult first = FilterFirstRaycastResult(m_results, mask);
    m_pointerData.pointerCurrentRaycast = first;
    return first;
}

void TarnRaycastHandler::GetEventSystemCast(const Engine::PointerEventData& pointerData,
                                            std::vector<Engine::RaycastResult>& results) {
    // Cast into a buffer kept between casts: the cursor casts every frame.
    m_found.clear();
    // RaycastAll gets its own list, so entries the caller already has in results stay in place
    // whatever it does to that list.
    if (Engine::EventSystem* es = eventSystem()) es->RaycastAll(pointerData, m_found);
    results.insert(results.end(), m_found.begin(), m_found.end());
}

Engine::RaycastResult TarnRaycastHandler::FilterFirstRaycastResult(
    const std::vector<Engine::RaycastResult>& results, int mask) {
    // Hits outside the mask are skipped and do not block: with layers 5 then 8 and a mask holding
    // only 8, the second hit is returned.
    for (const auto& r : results) {
        const Engine::GameObject* go = r.gameObject.get();
        if (go && Engine::LayerMask::Contains(mask, go->layer())) return r;
    }
    return {};
}

bool TarnRaycastHandler::GetPhysicsCastResult(const Engine::Ray& ray, Engine::RaycastHit& hit) {
    return Engine::Physics::Raycast(ray, hit);
}

// True means the layer is in the mask, not that it is filtered out; a null object gives false.
bool TarnRaycastHandler::CheckIfMasked(const Engine::GameObject* gameObject, int mask) const {
    return gameObject && Engine::LayerMask::Contains(mask, gameObject->layer());
}

}  // namespace Tarn::Inputs
