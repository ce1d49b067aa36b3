#pragma once
// A dish of the Hanoi tower: a UI image that one finger drags from its slot to another. It only
// reports the drop (SwitchSlotEvent with where it came from and where it was let go); the
// controller decides and puts it on a stack. While a dish is held the gamepad does not act.
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/events/ListenerList.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/events/EventInterfaces.h"
#include "game/Puzzles/MiniGame/HanoiTower/HanoiTowerTypes.h"

namespace Engine {
class Collider2D;
class Image;
class PointerEventData;
class RectTransform;
class Sprite;
}  // namespace Engine

namespace Tarn::Puzzles {

class HanoiTowerSlot;

class HanoiTowerDish : public Engine::MonoBehaviour,
                       public Engine::IPointerDownHandler,
                       public Engine::IPointerUpHandler,
                       public Engine::IBeginDragHandler,
                       public Engine::IDragHandler,
                       public Engine::IEndDragHandler {
public:
    static constexpr int kNoPointer = -1000;

    HanoiTowerDishTarget Target = HanoiTowerDishTarget::Unknown;
    int Priority = 0;
    std::shared_ptr<Engine::Sprite> m_spriteIdle;
    std::shared_ptr<Engine::Sprite> m_spriteDarg;
    Engine::Ref<Engine::Image> m_image;
    std::string m_pickUpFromBasketSound;
    std::string m_pickUpFromPorcelainSound;
    std::string m_putDownFromBasketSound;
    std::string m_putDownFromPorcelainSound;

    Engine::ListenerList<HanoiTowerDish*, HanoiTowerSlotPos, HanoiTowerSlotPos> SwitchSlotEvent;
    Engine::ListenerList<HanoiTowerDish*> BeginDragEvent;

    void MoveDish(HanoiTowerSlot* slot);
    void MoveResult(bool isSuccess);
    // Only a draggable dish takes the pointer: its collider and its image's raycast follow.
    void SetIsDraggableObject(bool draggable);
    bool IsDragging() const { return m_draggingPointerId != kNoPointer; }
    // Back on the stack it came from, as a refused drop, when the puzzle is left mid-drag.
    void CancelDrag();
    HanoiTowerSlot* preSlot() const;
    HanoiTowerSlot* currentSlot() const;

    Engine::Vector3 SetDraggedPosition(const Engine::PointerEventData& eventData, bool isSetPosition);
    HanoiTowerSlot* GetRayIntersection(const Engine::PointerEventData& eventData) const;

    void Start() override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

    static void Reflect(Engine::TypeBuilder<HanoiTowerDish>& t);

private:
    void CacheParts();
    void ShowSprite(const std::shared_ptr<Engine::Sprite>& sprite);

    Engine::Ref<HanoiTowerSlot> m_preSlot;
    Engine::Ref<HanoiTowerSlot> m_currentSlot;
    Engine::Ref<Engine::RectTransform> m_rect;
    Engine::Vector3 m_offset;
    int m_currentSiblingIndex = 0;
    Engine::Ref<Engine::Collider2D> m_collider;
    int m_draggingPointerId = kNoPointer;
};

}  // namespace Tarn::Puzzles
