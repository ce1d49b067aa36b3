#pragma once
// The backpack bar's view: its animator states ("Open", "Show") and its slots.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/TypeBuilder.h"

namespace Engine {
class Animator;
class Transform;
}  // namespace Engine

namespace Tarn::Items {

class IItemDragHandler;
class ItemData;
class ItemStorageSlot;

class ItemStorageDisplayer : public Engine::MonoBehaviour {
public:
    enum class ViewState : int32_t { Open = 0, Close = 1, Hide = 2, Show = 3 };

    std::vector<Engine::Ref<ItemStorageSlot>> m_itemStorageSlots;
    Engine::Ref<Engine::Transform> m_draggingSpace;
    std::function<void()> OnCloseEvent;
    Engine::Ref<Engine::Animator> m_animator;
    ViewState m_state = ViewState::Open;
    IItemDragHandler* m_itemDragHandler = nullptr;

    // Empties every slot and fills them again with the visible rows, in order.
    void Display(const std::vector<ItemData*>& items);
    void PerformOpen();
    void PerformClose();
    void PerformHide();
    void PerformShow();
    void Remove(std::string_view key);
    // Moves the filled slots together from slot 0, keeping their order.
    void Sort();
    bool HasItem(std::string_view key) const;
    ItemStorageSlot* GetEmptySlot() const;
    std::vector<ItemStorageSlot*> enabledItemList() const;
    bool Opened() const { return m_state == ViewState::Open; }
    ViewState CurrentState() const { return m_state; }
    void SetItemDragHandler(IItemDragHandler* handler) { m_itemDragHandler = handler; }

    static void Reflect(Engine::TypeBuilder<ItemStorageDisplayer>& t);

protected:
    void Awake() override;
    void Start() override;

private:
    void Fill(ItemStorageSlot* slot, ItemData* data);
};

}  // namespace Tarn::Items

namespace Engine {
template <>
struct EnumInfo<Tarn::Items::ItemStorageDisplayer::ViewState> {
    using enum Tarn::Items::ItemStorageDisplayer::ViewState;
    static constexpr EnumEntry<Tarn::Items::ItemStorageDisplayer::ViewState> entries[] = {
        {"Open", Open}, {"Close", Close}, {"Hide", Hide}, {"Show", Show}};
};
}  // namespace Engine
