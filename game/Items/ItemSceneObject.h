#pragma once
// An item lying in a scene or puzzle. A tap fades it out and adds it to the backpack; once its
// card has gone into the storage (or at once, when no card will show) it reports
// OnPickupToStorage and removes itself.
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/events/ListenerList.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/events/EventInterfaces.h"
#include "game/Items/ItemDetailType.h"
#include "game/UI/Cursor/ICursorHoverable.h"

namespace Tarn::Items {

struct ItemPerformToStorageFinished;

class ItemSceneObject : public Engine::MonoBehaviour,
                        public Engine::IPointerClickHandler,
                        public Engine::IPointerDownHandler,
                        public Engine::IPointerUpHandler,
                        public UI::ICursorHoverable {
public:
    ~ItemSceneObject() override;

    std::string m_itemKey;
    bool m_overwriteDetailType = false;
    ItemDetailType m_detailType = ItemDetailType::None;
    bool m_clicked = false;
    bool m_clickable = true;
    Engine::ListenerList<> OnClickToPickup;
    Engine::ListenerList<> OnPickupToStorage;

    bool Clickable() const { return m_clickable; }
    void SetClickable(bool clickable) { m_clickable = clickable; }

    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnPointerDown(Engine::PointerEventData&) override {}
    void OnPointerUp(Engine::PointerEventData&) override {}
    UI::CursorTarget GetCursorTarget(Engine::GameObject* hoveredObject) override;

    void PerformPickup(std::function<void()> fnFinished);
    void HandleItemPerformToStorageFinished(const ItemPerformToStorageFinished& e);

    static void Reflect(Engine::TypeBuilder<ItemSceneObject>& t);

private:
    void OnFaded();
    void FinishPickup();
    Engine::Tween m_sequence;
    bool m_registered = false;
};

}  // namespace Tarn::Items
