#pragma once
// An object of a layout puzzle. A draggable one follows the finger and, dropped on a free
// position, moves there; dropped anywhere else it snaps back. Items dropped on it from the
// backpack make it stand for that item (key, sprite, flag). During a drag it holds the drag lock.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/ui/events/EventInterfaces.h"
#include "game/Puzzles/Common/PuzzleDragLock.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine
namespace Tarn::Items {
class ItemInteractivableBasic;
}

namespace Tarn::Puzzles {

class LayoutObject : public Engine::MonoBehaviour,
                     public Engine::IBeginDragHandler,
                     public Engine::IDragHandler,
                     public Engine::IEndDragHandler,
                     public Engine::IPointerDownHandler,
                     public Engine::IPointerUpHandler {
public:
    static constexpr float kSmoothTime = 0.02f;

    std::string ItemKey;
    std::shared_ptr<Engine::Sprite> m_dragBeforeSprite;
    std::shared_ptr<Engine::Sprite> m_dragAfterSprite;
    std::shared_ptr<Engine::Sprite> m_afterSprite;
    Engine::Ref<Items::ItemInteractivableBasic> m_itemIteractivable;
    std::string ItemInteractivedFlag;
    std::string ItemInteractivedSound;
    std::string ItemPickUpSound;
    std::string ItemPutDownSound;
    // Set by the position holding the object.
    std::function<void()> OnItemUpdate;
    Engine::Vector3 currentVelocity;

    bool Draggable() const { return m_draggable; }
    void SetDraggable(bool draggable) { m_draggable = draggable; }
    bool ItemIteractived() const { return m_itemIteractived; }
    const PuzzleDragLock& inputLocker() const { return m_inputLocker; }

    void HandleItemIteractived(const std::string& itemKey);

    void Awake() override;
    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

    static void Reflect(Engine::TypeBuilder<LayoutObject>& t);

private:
    void UpdateFlag(const std::string& flagKey);
    void ShowSprite(const std::shared_ptr<Engine::Sprite>& sprite);

    std::shared_ptr<Engine::Sprite> m_idleSprite;
    std::shared_ptr<Engine::Sprite> m_dragSprite;
    Engine::Ref<Engine::Image> m_image;
    bool m_itemIteractived = false;
    bool m_draggable = false;
    PuzzleDragLock m_inputLocker;
};

}  // namespace Tarn::Puzzles
