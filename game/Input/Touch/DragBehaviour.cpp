/*
 * Decides at touch begin whether a drag may rotate, raises a DragEvent for each accepted move and
 * closes with a DragEndEvent. The permission and the distance sum are single members shared by all
 * fingers, so a later begin replaces the permission and any end clears the sum.
 */
#include "game/Input/Touch/DragBehaviour.h"

#include "engine/core/LayerMask.h"
#include "engine/input/Input.h"
#include "engine/ui/Screen.h"
#include "game/Input/DomainEvents/DragEvent.h"
#include "game/Input/InputManager.h"
#include "game/Input/Raycasting/TarnRaycastHandler.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Inputs::Touch {

using Tarn::Utilities::DomainEvents;

void DragBehaviour::Awake() {
    TouchBehaviour::Awake();
    // Seeds the size here because OnResolutionChange runs only when an event is raised.
    CurrentResolution = {static_cast<float>(Engine::Screen::width()),
                         static_cast<float>(Engine::Screen::height())};
    DomainEvents::Register<&DragBehaviour::OnResolutionChange>(this);
}

void DragBehaviour::OnDestroy() {
    TouchBehaviour::OnDestroy();
    DomainEvents::Unregister<&DragBehaviour::OnResolutionChange>(this);
}

void DragBehaviour::TouchBegan(const std::shared_ptr<Touch>& touch) {
    InputManager* im = InputManager::I();
    if (!im) return;
    Engine::RaycastResult hit = im->raycastHandler().GetCastResult(*touch, TarnRaycastHandler::kAllLayer);
    Engine::GameObject* go = hit.gameObject.get();
    // A touch that hits nothing may drag.
    m_isDragable = go ? Engine::LayerMask::Contains(targetLayers, go->layer()) : true;
}

void DragBehaviour::TouchMoved(const std::shared_ptr<Touch>& touch) {
    if (!m_isDragable) return;
    if (touch->fingerId != Touch::FingerID_MouseLeft && touch->fingerId != 0) return;
    // Rotation pauses while more than one finger is down, and those moves do not count towards the
    // distance.
    if (Engine::Input::touchCount() > 1) return;
    const TARNInputSettings& setting = InputManager::setting();
    const float w = CurrentResolution.x, h = CurrentResolution.y;
    if (w == 0 || h == 0) return;
    const float s = setting.aspectFov * setting.DragRotateSpeed;
    const Engine::Vector2 d = touch->deltaPosition;
    // The width cancels out, so both axes turn by pixels over screen height. At 1920x1080 with s =
    // 60, a move of (540, 270) gives 1920/1080 x 60 x (-540/1920) = -30 and 60 x 270/1080 = 15.
    m_rotationDeltaCache = {w / h * s * (-d.x / w), s * d.y / h, 0};
    // Sums squared step lengths, not the squared total: steps of 3 and 4 pixels add up to 25, not
    // 49.
    m_dragDelta += d.x * d.x + d.y * d.y;
    DomainEvents::Raise(DragEvent{{}, touch, m_rotationDeltaCache});
}

void DragBehaviour::TouchEnded(const std::shared_ptr<Touch>& touch) {
    // Every end refills the same shared event object, so it holds only the latest end's values.
    m_dragEndEventCache->Touch = touch;
    m_dragEndEventCache->dragDelta = m_dragDelta;
    DomainEvents::Raise(m_dragEndEventCache);
    m_dragDelta = 0;
}

void DragBehaviour::Reflect(Engine::TypeBuilder<DragBehaviour>& t) {
    t.Field("targetLayers", &DragBehaviour::targetLayers);
}

}  // namespace Tarn::Inputs::Touch
