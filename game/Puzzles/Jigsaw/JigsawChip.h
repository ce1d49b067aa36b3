#pragma once
// A torn paper piece of a jigsaw. Dragged, it stays inside its drag box; dropped within 30 units
// (per axis, in the other chip's frame) of its place beside a chip it touches, it snaps there and
// reports the pair through CombineEvent. A chip that has joined a group as a member no longer
// moves by itself: it is a child of the group's parent chip, and its outline is part of the
// parent's composite trigger, so the group is dragged and touched as one piece.
#include <map>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/ListenerList.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics2d/IPhysicsHandlers2D.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/events/EventInterfaces.h"

namespace Engine {
class CompositeCollider2D;
class PolygonCollider2D;
class RectTransform;
class Rigidbody2D;
class Transform;
}  // namespace Engine

namespace Tarn::Puzzles {

// A fixed drag box: half its width and height, centred on the chip's parent.
class JigsawChipEdge : public Engine::MonoBehaviour {
public:
    Engine::Vector2 Edge;
    static void Reflect(Engine::TypeBuilder<JigsawChipEdge>& t);
};

class JigsawChip : public Engine::MonoBehaviour,
                   public Engine::IPointerDownHandler,
                   public Engine::IPointerUpHandler,
                   public Engine::IBeginDragHandler,
                   public Engine::IDragHandler,
                   public Engine::IEndDragHandler,
                   public Engine::ITriggerHandler2D {
public:
    // Per axis, in the frame of the chip snapped to.
    static constexpr float kSnapTolerance = 30.0f;
    static constexpr float kShowTime = 0.2f;
    static constexpr float kRepositionTime = 0.7f;

    std::string ItemKey;
    Engine::Ref<Engine::Transform> m_startPos;
    Engine::Ref<Engine::Transform> m_endPos;
    std::string m_pickUpSound;
    std::string m_putDownSound;
    Engine::Ref<JigsawChipEdge> m_paramEdge;
    bool IsSetUp = true;

    // (dropped chip, chip it snapped to)
    Engine::ListenerList<JigsawChip*, JigsawChip*> CombineEvent;

    bool IsParent = false;
    bool IsCompleted = false;

    Engine::Transform* EndPos() const;
    const std::vector<Engine::Ref<JigsawChip>>& Triggers() const { return m_triggers; }
    Engine::Vector3 MinEdge() const { return m_minEdge; }
    Engine::Vector3 MaxEdge() const { return m_maxEdge; }
    Engine::PolygonCollider2D* Collider() const;

    void OnEnable() override;
    void Init(const std::vector<Engine::Ref<JigsawChip>>& chips);
    void CalculateScreenEdge();
    void Show(bool isTween, std::function<void()> callback = nullptr);
    void Hidden(std::function<void()> callback = nullptr);
    void DOMoveToEndPos(float time, std::function<void()> callback = nullptr);
    void Reposition(bool isTween, std::function<void()> callback = nullptr);
    void Reset();
    void RemoveRigidbody();
    void RestrictMoveInWindow(Engine::RectTransform* rect);
    // The snap onto `trigger`.
    void OnCompleted(JigsawChip* trigger);

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    void OnTriggerEnter2D(Engine::Collider2D* other) override;
    void OnTriggerExit2D(Engine::Collider2D* other) override;

    static void Reflect(Engine::TypeBuilder<JigsawChip>& t);

private:
    void GetAllComponents();
    void SetColliderEnabled(bool enabled);
    // Follows the pointer on the chip's plane, keeping the grab offset; false off the plane.
    bool FollowPointer(const Engine::PointerEventData& eventData);
    bool PointerPoint(const Engine::PointerEventData& eventData, Engine::Vector3& world) const;

    Engine::Vector3 m_minEdge;
    Engine::Vector3 m_maxEdge;
    Engine::Vector3 m_defaultPos;
    Engine::Ref<Engine::PolygonCollider2D> m_collider;
    Engine::Ref<Engine::Transform> m_parent;
    Engine::Ref<Engine::CompositeCollider2D> m_composite;
    Engine::Ref<Engine::Rigidbody2D> m_rigidbody;
    Engine::Ref<Engine::RectTransform> m_rect;
    std::vector<Engine::Ref<JigsawChip>> m_triggers;
    std::map<std::string, Engine::Vector3> m_offsets;
    Engine::Vector3 m_offset;
    bool m_isInit = false;
};

}  // namespace Tarn::Puzzles
