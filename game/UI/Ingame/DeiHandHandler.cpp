/*
 * Moves a hand picture between a resting position and a hidden one below it, either at once
 * through SetIsActive or as a tween from Show. Init has to run first, because it measures both
 * positions from the scene and then hides the hand.
 */
#include "game/UI/Ingame/DeiHandHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflection/Registration.h"
#include "engine/tween/PathTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace Tarn::UI {

void DeiHandHandler::Init() {
    Engine::Image* hand = m_target.get();
    if (!hand) return;
    // Read before SetIsActive moves the hand. A second Init while the hand is down would take the
    // lowered position as the resting place.
    m_posShow = hand->transform()->localPosition();
    // With a sprite 120 high and the hand resting at y = 40, the hidden position is y = -80.
    // Without a sprite both positions are the same and only the active state changes.
    const float height = hand->sprite() ? hand->sprite()->rect().height : 0;
    m_posHide = m_posShow - Engine::Vector3(0, height, 0);
    SetIsActive(false);
}

void DeiHandHandler::SetIsActive(bool active) {
    Engine::Image* hand = m_target.get();
    if (!hand) return;
    hand->transform()->SetLocalPosition(active ? m_posShow : m_posHide);
    hand->gameObject()->SetActive(active);
}

Engine::Tween DeiHandHandler::Show(bool isShow) {
    Engine::Image* hand = m_target.get();
    // An empty tween lets the caller use the result without a null check.
    if (!hand) return Engine::Tweens::Empty();
    Engine::Ref<Engine::Image> ref(hand);
    const Engine::Vector3 from = isShow ? m_posHide : m_posShow;
    const Engine::Vector3 to = isShow ? m_posShow : m_posHide;
    Engine::Tween move = Engine::PathTweens::DOLocalMove(hand->transform(), to, m_param.Time);
    move.SetDelay(m_param.Delay)
        .SetEase(m_param.Curve)
        .OnStart([ref, from] {
            // The start position is set when the tween starts, not when it is built. The reference
            // is tested because the hand may be destroyed before then.
            if (ref) ref->transform()->SetLocalPosition(from);
        })
        .OnComplete([ref, isShow] {
            if (ref) ref->gameObject()->SetActive(isShow);
        });
    return move;
}

void DeiHandHandler::Reflect(Engine::TypeBuilder<DeiHandHandler>& t) {
    t.Field("m_target", &DeiHandHandler::m_target);
    t.Field("m_param", &DeiHandHandler::m_param);
    t.Field("m_posShow", &DeiHandHandler::m_posShow);
    t.Field("m_posHide", &DeiHandHandler::m_posHide);
}

namespace {
const Engine::RegisterComponent<DeiHandHandler> kDeiHandHandlerComponent;
}

}  // namespace Tarn::UI
