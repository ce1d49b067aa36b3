/*
 * Gathers several kinds of callers in one component and leads them to a small set of methods. The
 * hide and show requests call Hide and Show, the option button calls OnMenuButtonClicked, and the
 * camera drag event is passed on without its data. The controller keeps an ItemStorageState of its
 * own, while slots and animation belong to m_displayer, which tracks a separate ViewState. Dragged
 * icons report back through the IItemDragHandler overrides, which the slots call by pointer.
 */
#pragma once
// The backpack bar's logic: answers the item events, queues the item cards, drives the view
// through Hide / Show / Close / Open, is a back target while open and takes gamepad input.
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Input/BackSystem/IBackTarget.h"
#include "game/Input/Gamepad/IGamepadInputReciever.h"
#include "game/Input/InputLock/InputLock.h"
#include "game/Items/IItemDragHandler.h"
#include "game/Items/IItemStorageManager.h"
#include "game/Items/ItemStorageDisplayer.h"
#include "game/Items/ItemStorageState.h"

namespace Engine {
class Button;
}

namespace Tarn::Common {
// The event types are only declared ahead, which is enough because the handlers take them by
// reference and the inline bodies read none of their members. An inline handler that reads a field
// needs the full definition included here.
struct GameFlowInitCompleteEvent;
}
namespace Tarn::Controllers {
struct CameraDragEvent;
}
namespace Tarn::Inputs {
class TarnDPadSelect;
struct InputRightStickEvent;
}  // namespace Tarn::Inputs
namespace Tarn::Puzzles {
struct OnPuzzlePend;
}
namespace Tarn::UI {
class UIGamepadButton;
}

namespace Tarn::Items {

class ItemDetailDisplayer;
struct AddItemEvent;
struct RemoveItemEvent;
struct OnItemDragOutStorageEvent;
struct OnItemSlotClickedEvent;
struct RequestHideItemUIEvent;
struct RequestShowItemUIEvent;
}  // namespace Tarn::Items
namespace Tarn {
struct SwitchItemUIEvent;
struct OpenIngameUIEvent;
}  // namespace Tarn

namespace Tarn::Items {

class ItemStorageController : public Engine::MonoBehaviour,
                              public IItemStorageManager,
                              public IItemDragHandler,
                              public Inputs::IBackTarget,
                              public Inputs::IAdditionalButtonGamepadReciever {
public:
    ItemStorageController();
    // Must be defined where TarnDPadSelect and UIGamepadButton are complete types, since the
    // unique_ptr members delete them. Defaulting it in this header would fail to compile in files
    // that see only the forward declarations.
    ~ItemStorageController() override;

    Engine::Ref<ItemStorageDisplayer> m_displayer;
    Engine::Ref<ItemDetailDisplayer> m_itemDetailDisplayer;
    Engine::Ref<Engine::Button> m_itemBarMenuBtn;
    bool m_inited = false;
    Inputs::InputLock m_lockAll;
    bool m_draggingItem = false;

    // The logical state (Object::State is the engine's life state).
    ItemStorageState StorageState() const { return m_state; }
    // The flow's permission, read by the camera switch.
    bool IsAllowShow() const { return m_allowShow; }
    // Stores the flag and nothing more: the bar is neither shown nor hidden by this call.
    void AllowShow(bool isAllow) { m_allowShow = isAllow; }

    void Init();
    void Open();
    void Close();
    void Hide();
    // Only with at least one item held (hidden ones count).
    void Show();
    void Refresh();
    void RebuildDpadOptions();
    void OnSwitchButtonClicked();
    void OnMenuButtonClicked();
    void CheckAutoEnterChipPuzzle();
    // Speaks of the view's state, not m_state. The two enums order their values differently, so
    // convert by name.
    ItemStorageDisplayer::ViewState DisplayState() const;
    std::string GetDebugStr() const;
    Engine::Vector2 GetTargetSlotPosition() const;
    // Borrowed pointer: the controller keeps ownership through m_dpadSelect, so callers must
    // neither delete it nor hold it beyond the controller's life.
    Inputs::TarnDPadSelect* DPadSelect() const { return m_dpadSelect.get(); }

    void HandleGameFlowInitComplete(const Common::GameFlowInitCompleteEvent&);
    void HandleAddItemEvent(const AddItemEvent& e);
    void HandleRemoveItemEvent(const RemoveItemEvent& e);
    void HandlePuzzlePend(const Puzzles::OnPuzzlePend& e);
    void HandleItemDragOutStorageEvent(const OnItemDragOutStorageEvent&) {}
    void HandleItemSlotClickEvent(const OnItemSlotClickedEvent& e);
    // Runs the same Hide as a direct call, so a change to Hide also changes what the event does.
    // The same goes for Show below.
    void HandleRequestHideItemUIEvent(const RequestHideItemUIEvent&) { Hide(); }
    void HandleRequestShowItemUIEvent(const RequestShowItemUIEvent&) { Show(); }
    void HandleCameraDrag(const Controllers::CameraDragEvent&) { HandleCameraDragEvent(); }
    void HandleRightStick(const Inputs::InputRightStickEvent& e);
    void HandleCameraDragEvent();
    void HandleSwitchItemUI(const SwitchItemUIEvent&);
    void HandleOpenIngameMenuEvent(const OpenIngameUIEvent&);
    void HandlePerformItemToStorageFinished();

    ItemStorageSlot* GetEmptySlot() override;
    // When this controller is the handler given to the slots, a slot calls this after moving the
    // icon to the dragging space, and calls the end method after putting the icon back.
    void HandleOnItemBeginDrag() override;
    void HandleOnItemEndDrag() override;

    Inputs::BackPriority Priority() const override { return Inputs::BackPriority::ItemStorage; }
    // Unconditional: the bar's state is not consulted here.
    bool CanBack() const override { return true; }
    bool ShowBackBtn() const override { return false; }
    // Entering and leaving have nothing to wait for, so both hand back a task that is already
    // complete.
    Engine::Task<void> OnEnter() override { return Engine::Task<void>::CompletedTask(); }
    Engine::Task<void> OnLeave() override { return Engine::Task<void>::CompletedTask(); }
    Engine::Task<bool> ReqeustToBack() override;
    Engine::Task<void> OnBackStart() override;
    std::string ToString() const override { return "ItemStorageController"; }

    void OnNorthButton() override;
    void OnWestButton() override {}
    void OnOptionButton() override { OnMenuButtonClicked(); }
    void OnRightStick(Engine::Vector2 vec) override;
    void OnLeftStick(Engine::Vector2) override {}
    void OnDPad(Engine::Vector2 vec) override;
    void OnTrigger() override {}
    void OnTriggerRelease() override {}

    void Update() override;

    static void Reflect(Engine::TypeBuilder<ItemStorageController>& t);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void PlaySwitchSound();
    void Unregister();

    // The numbers differ from ViewState: Show is 1 here, but 1 in ViewState is Close, so a cast
    // between them would pick the wrong state. The starting values differ too: this one begins at
    // Hide, while the view begins at Open and its Start moves it to Close.
    ItemStorageState m_state = ItemStorageState::Hide;
    bool m_allowShow = false;
    bool m_started = false;
    bool m_observed = false;
    ItemStorageDisplayer::ViewState m_lastState = ItemStorageDisplayer::ViewState::Open;
    bool m_flagObserved = false;
    ItemStorageDisplayer::ViewState m_lastFlagState = ItemStorageDisplayer::ViewState::Open;
    std::unique_ptr<Inputs::TarnDPadSelect> m_dpadSelect;
    std::unique_ptr<UI::UIGamepadButton> m_menuTarget;
};

}  // namespace Tarn::Items
