#pragma once
// The magnifying glass over the map: dragged with the pointer on the canvas's plane, it shows its
// grabbed look while held, and a drop that leaves its pivot outside the allowed region pulls it
// back to the region's nearest edge point.
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/events/EventInterfaces.h"

namespace Engine {
class Canvas;
class GameObject;
class PolygonCollider2D;
class RectTransform;
class Transform;
}  // namespace Engine

namespace Tarn::Puzzles {

class PuzzleMapGrabbable : public Engine::MonoBehaviour,
                           public Engine::IPointerDownHandler,
                           public Engine::IPointerUpHandler,
                           public Engine::IBeginDragHandler,
                           public Engine::IDragHandler,
                           public Engine::IEndDragHandler {
public:
    std::string m_pickupSound;
    std::string m_putDownSound;
    Engine::Ref<Engine::Canvas> m_canvas;
    Engine::Ref<Engine::RectTransform> m_canvasTransform;
    Engine::Vector3 m_dragStartPoint;
    std::vector<Engine::Ref<Engine::GameObject>> nonGrabbingDisplay;
    std::vector<Engine::Ref<Engine::GameObject>> grabbingDisplay;
    Engine::Ref<Engine::PolygonCollider2D> _polygonCollider;
    Engine::Ref<Engine::Transform> _constrainPivot;

    void Start() override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    // Pulls the glass back so that its pivot lies in the region; nothing when it already does.
    void SnapToAvaliableRegion();

    static void Reflect(Engine::TypeBuilder<PuzzleMapGrabbable>& t);

private:
    void FindCanvas();
    void SetGrabbing(bool grabbing);
    bool Project(const Engine::PointerEventData& eventData, Engine::Vector3& world);
};

}  // namespace Tarn::Puzzles
