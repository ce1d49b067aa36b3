/*
 * Moves a stick's view in two ways. A drag projects the pointer onto the canvas, shifts the view
 * along one axis, clamps it, and on release TriggerSnap writes the nearest step into the stick and
 * reports it. A command goes the other way: the stick has already stepped, and Move animates that
 * step. Init must supply the stick record before dragging has any effect.
 */
#include "game/Puzzles/StarBox/StickBehavior.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflection/Registration.h"
#include "engine/tween/PathTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Tarn::Puzzles::StarBox {

namespace {
const Engine::RegisterComponent<StickBehavior> kStickBehaviorComponent;
const Engine::AutoRegister<StickData> kStickDataType;

// Whole steps; halves go to the even one.
float RoundSteps(float steps) {
    // In the default rounding mode 0.5 gives 0, while 1.5 and 2.5 both give 2.
    return std::nearbyint(steps);
}
}  // namespace

void StickData::Reflect(Engine::TypeBuilder<StickData>& t) {
    t.Field("stick", &StickData::stick);
    t.Field("behavior", &StickData::behavior);
    t.Field("inputType", &StickData::inputType);
}

void StickBehavior::Init(std::shared_ptr<StickData> stickData) {
    m_stickData = std::move(stickData);
    m_startPosition = m_currentPosition = transform()->localPosition();
}

void StickBehavior::Start() {
    if (Engine::Canvas* canvas = GetComponentInParent<Engine::Canvas>(true)) {
        m_canvas = Engine::Ref<Engine::Canvas>(canvas);
        // The cast gives null when the canvas has no RectTransform, and Project then falls back to
        // raw screen coordinates.
        m_canvasTransform =
            Engine::Ref<Engine::RectTransform>(dynamic_cast<Engine::RectTransform*>(canvas->transform()));
    }
    m_startPosition = transform()->localPosition();
}

bool StickBehavior::MovesAlongLocalX() const {
    if (!m_stickData || !m_stickData->stick) return true;
    Engine::Vector2 d = m_stickData->stick->direction;
    return std::fabs(d.x) > std::fabs(d.y);
}

bool StickBehavior::MovesAlongWorldX() const {
    if (!m_stickData || !m_stickData->stick) return true;
    Engine::Vector2 d = m_stickData->stick->direction;
    Engine::Vector3 world{d.x, d.y, 0};
    // The parent's rotation decides which world axis the pointer drives: under a parent turned 90
    // degrees about z, a stick with direction (1,0) follows the pointer's y.
    if (Engine::Transform* parent = transform()->parent()) world = parent->rotation() * world;
    return std::fabs(world.x) > std::fabs(world.y);
}

bool StickBehavior::Project(const Engine::PointerEventData& eventData, Engine::Vector3& point) const {
    Engine::RectTransform* rect = m_canvasTransform.get();
    if (!rect) {
        point = {eventData.position.x, eventData.position.y, 0};
        return true;
    }
    Engine::Canvas* canvas = m_canvas.get();
    return Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(
        rect, eventData.position, canvas ? canvas->worldCamera() : nullptr, point);
}

void StickBehavior::OnBeginDrag(Engine::PointerEventData& eventData) {
    Project(eventData, m_dragStartPoint);
}

void StickBehavior::OnDrag(Engine::PointerEventData& eventData) {
    if (!m_stickData || !m_stickData->stick) return;
    Engine::Vector3 p;
    if (!Project(eventData, p)) return;
    Engine::Vector3 d = p - m_dragStartPoint;
    // Moves the reference on, so each event adds just the pointer's travel since the last one.
    m_dragStartPoint = p;
    Engine::Vector3 position = transform()->position();
    if (MovesAlongWorldX())
        position = position + Engine::Vector3{d.x, 0, d.z};
    else
        position = position + Engine::Vector3{0, d.y, d.z};
    transform()->SetPosition(position);

    // The shift is made in world space but the limits are local, so they hold however the parent
    // is turned. Direction (2,0) with a unit of 100 allows x from start to start + 200; min and
    // max are needed because a negative component swaps the ends.
    const Engine::Vector2 dir = m_stickData->stick->direction;
    Engine::Vector3 local = transform()->localPosition();
    if (MovesAlongLocalX()) {
        float a = m_startPosition.x, b = m_startPosition.x + dir.x * moveUnit;
        local.x = std::clamp(local.x, std::min(a, b), std::max(a, b));
    } else {
        float a = m_startPosition.y, b = m_startPosition.y - dir.y * moveUnit;
        local.y = std::clamp(local.y, std::min(a, b), std::max(a, b));
    }
    transform()->SetLocalPosition(local);
}

Engine::Tween StickBehavior::TweenTo(Engine::Vector3 local) {
    return Engine::PathTweens::DOLocalMove(transform(), local, moveParam.duration).SetEase(moveParam.ease);
}

void StickBehavior::TriggerSnap() {
    const Engine::Vector3 local = transform()->localPosition();
    // A unit of zero would divide by zero; with 1 used here, the targets below still multiply by 0
    // and land on the start position.
    const float unit = moveUnit == 0 ? 1.0f : moveUnit;
    const float moveX = RoundSteps((local.x - m_startPosition.x) / unit);
    const float moveY = RoundSteps((local.y - m_startPosition.y) / unit);
    TweenTo({m_startPosition.x + moveX * moveUnit, m_startPosition.y + moveY * moveUnit, 0});
    const int steps = static_cast<int>(std::fabs(MovesAlongLocalX() ? moveX : moveY));
    // From a start of 0, a local x of 130 with a unit of 100 rounds to 1, so the view glides to
    // 100 and the stick is set to -1. The stick is set before the event goes out, so listeners
    // read its new position.
    if (steps <= 2 && m_stickData && m_stickData->stick) m_stickData->stick->SetMoveInternal(-steps);
    m_updateModelEvt.OnNext({InputType::Manual, this});
}

Engine::Tween StickBehavior::Move(const Stick& stick) {
    Engine::Vector2 u = stick.direction;
    float length = u.magnitude();
    u = length <= 0.00001f ? Engine::Vector2::zero() : Engine::Vector2{u.x / length, u.y / length};
    // Call once after each successful step, as the distance comes from the stick's last step. With
    // a unit of 100, a pull on direction (2,0) gives -100 here and moves x by +100; on (0,2) it
    // moves y by -100, matching the drag limits.
    const float by = static_cast<float>(stick.prevInputDir()) * moveUnit;
    m_currentPosition = {m_currentPosition.x - u.x * by, m_currentPosition.y + u.y * by, m_currentPosition.z};
    return TweenTo(m_currentPosition);
}

void StickBehavior::ResetPos() {
    TweenTo(m_startPosition);
    // Set at once, without waiting for the tween, so a Move that follows counts from the start
    // position.
    m_currentPosition = m_startPosition;
}

void StickBehavior::Reflect(Engine::TypeBuilder<StickBehavior>& t) {
    t.Field("moveUnit", &StickBehavior::moveUnit);
    t.Field("moveParam", &StickBehavior::moveParam);
}

}  // namespace Tarn::Puzzles::StarBox
