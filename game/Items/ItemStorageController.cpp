/*
 * Drives the backpack bar: it turns game events, buttons and gamepad input into Open, Close, Hide
 * and Show on the view, and keeps the back stack and the D-pad targets in step. Start subscribes
 * only to the flow's init event; Init, run once by that event, adds the other subscriptions. An
 * added item goes first to the detail card, whose callback refreshes the bar. Decisions are taken
 * from the view's own state, while m_state records the last command for the debug text.
 */
#include "game/Items/ItemStorageController.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/reflection/Registration.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/Common/GameEvent/GameFlowInitCompleteEvent.h"
#include "game/Controller/Camera/DomainEvents/CameraDragEvent.h"
#include "game/Datatable/DatatableManager.h"
#include "game/Input/BackSystem/BackManager.h"
#include "game/Input/DomainEvents/InputRightStickEvent.h"
#include "game/Input/DomainEvents/RightStickEvent.h"
#include "game/Input/Gamepad/DPadHandle/TarnDPadSelect.h"
#include "game/Input/InputManager.h"
#include "game/Input/TARNInputSettings.h"
#include "game/Items/AddItemEvent.h"
#include "game/Items/BackpackDisplay.h"
#include "game/Items/ItemDetailDisplayer.h"
#include "game/Items/ItemPerformToStorageFinished.h"
#include "game/Items/ItemRepository.h"
#include "game/Items/ItemSetting.h"
#include "game/Items/ItemStorageClosed.h"
#include "game/Items/ItemStorageSlot.h"
#include "game/Items/ItemTest.h"
#include "game/Items/OnItemDragOutStorageEvent.h"
#include "game/Items/OnItemSlotClickedEvent.h"
#include "game/Items/OnItemStorageStateChanged.h"
#include "game/Items/OpenIngameUIEvent.h"
#include "game/Items/RemoveItemEvent.h"
#include "game/Items/RequestHideItemUIEvent.h"
#include "game/Items/RequestShowItemUIEvent.h"
#include "game/Items/SwitchItemUIEvent.h"
#include "game/Puzzles/Events/OnPuzzlePend.h"
#include "game/Puzzles/PuzzleManager.h"
#include "game/Settings/GameSetting.h"
#include "game/Settings/SettingManager.h"
#include "game/UI/Gamepad/GamepadFlagNames.h"
#include "game/UI/Gamepad/UIGamepadButton.h"
#include "game/UI/Ingame/IngameMenu.h"
#include "game/UI/Ingame/IngameUI_Middle.h"
#include "game/UI/UIManager.h"
#include "game/UI/Widgets/ButtonSoundTrigger.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Items {

namespace {

using Utilities::DomainEvents;

// Null once the manager is destroyed, so a Close or Hide during shutdown skips the back stack.
Inputs::BackManager* Back() {
    return Inputs::BackManager::IsDestroyed() ? nullptr : Inputs::BackManager::I();
}

// Off the back stack without callbacks; a bar that is not on it (closed or hidden already, as
// at every step end of the flow) is left alone rather than warned about.
void PopQuietly(Inputs::IBackTarget* bar) {
    Inputs::BackManager* back = Back();
    if (!back) return;
    auto stack = back->backableStack();
    if (std::find(stack.begin(), stack.end(), bar) != stack.end()) back->Pop_Function(bar);
}

Inputs::InputManager* Input() {
    return Inputs::InputManager::IsDestroyed() ? nullptr : Inputs::InputManager::I();
}

// A right-stick push counts as turning the view once it is longer than 0.1.
constexpr float kStickTurn = 0.01f;

}  // namespace

// One lock object serves every drag: the end of a drag has to remove the same lock that its start
// added.
ItemStorageController::ItemStorageController() : m_lockAll(Inputs::LockType::All) {}

ItemStorageController::~ItemStorageController() = default;

void ItemStorageController::Start() {
    m_started = true;
    DomainEvents::Register<&ItemStorageController::HandleGameFlowInitComplete>(this);
    if (Engine::Button* menu = m_itemBarMenuBtn.get())
        menu->onClick().AddListener(
            Engine::Callback<>::Bind<&ItemStorageController::OnMenuButtonClicked>(this));
}

void ItemStorageController::Update() {
    // The published state follows the view once per frame (the first value included). A bar
    // without its view has no state to publish: reading it as hidden would keep the menu shut.
    const ItemStorageDisplayer::ViewState state = DisplayState();
    // m_observed lets the first value through even if it equals the initial m_lastState. After
    // that only changes are raised: Show, Show, Open gives two events, not three.
    if (m_started && m_displayer && (!m_observed || state != m_lastState)) {
        m_observed = true;
        m_lastState = state;
        DomainEvents::Raise(OnItemStorageStateChanged{state});
    }
    // The gamepad flag keeps its own last value because it waits for Init, which may come later
    // than Start. Any state but Hide sets it to true; without a view it is false.
    if (m_inited && (!m_flagObserved || state != m_lastFlagState)) {
        m_flagObserved = true;
        m_lastFlagState = state;
        Datatable::DatatableManager::I()->SetValue(UI::GamepadFlagNames::Gamepad_Item,
                                                   state != ItemStorageDisplayer::ViewState::Hide);
    }
}

void ItemStorageController::HandleGameFlowInitComplete(const Common::GameFlowInitCompleteEvent&) {
    // The init event can come more than once; a second Init would subscribe every handler again.
    if (!m_inited) Init();
}

void ItemStorageController::Init() {
    if (m_inited) return;
    ItemRepository::I();
    if (ItemStorageDisplayer* view = m_displayer.get()) {
        view->SetItemDragHandler(this);
        view->OnCloseEvent = [] { DomainEvents::Raise(ItemStorageClosed{}); };
    }
    DomainEvents::Register<&ItemStorageController::HandleAddItemEvent>(this);
    DomainEvents::Register<&ItemStorageController::HandleRemoveItemEvent>(this);
    DomainEvents::Register<&ItemStorageController::HandlePuzzlePend>(this);
    DomainEvents::Register<&ItemStorageController::HandleItemDragOutStorageEvent>(this);
    DomainEvents::Register<&ItemStorageController::HandleItemSlotClickEvent>(this);
    DomainEvents::Register<&ItemStorageController::HandleRequestHideItemUIEvent>(this);
    DomainEvents::Register<&ItemStorageController::HandleRequestShowItemUIEvent>(this);
    DomainEvents::Register<&ItemStorageController::HandleCameraDrag>(this);
    DomainEvents::Register<&ItemStorageController::HandleRightStick>(this);
    DomainEvents::Register<&ItemStorageController::HandleSwitchItemUI>(this);
    DomainEvents::Register<&ItemStorageController::HandleOpenIngameMenuEvent>(this);
    if (ItemDetailDisplayer* details = m_itemDetailDisplayer.get()) {
        details->SetItemStorageManager(this);
        // The displayer keeps this callback and may outlive the controller, hence the Ref instead
        // of a bare this.
        Engine::Ref<ItemStorageController> self(this);
        details->OnPerformItemToStorageFinished = [self] {
            if (self) self->HandlePerformItemToStorageFinished();
        };
    }
    // Set last: it tells Update that the flag may be written and Unregister that the handlers
    // above are there to remove.
    m_inited = true;
}

// Mirrors Start and Init, so a handler added there needs its line here too. If Init never ran,
// only the init event has a subscription to drop.
void ItemStorageController::Unregister() {
    DomainEvents::Unregister<&ItemStorageController::HandleGameFlowInitComplete>(this);
    if (!m_inited) return;
    DomainEvents::Unregister<&ItemStorageController::HandleAddItemEvent>(this);
    DomainEvents::Unregister<&ItemStorageController::HandleRemoveItemEvent>(this);
    DomainEvents::Unregister<&ItemStorageController::HandlePuzzlePend>(this);
    DomainEvents::Unregister<&ItemStorageController::HandleItemDragOutStorageEvent>(this);
    DomainEvents::Unregister<&ItemStorageController::HandleItemSlotClickEvent>(this);
    DomainEvents::Unregister<&ItemStorageController::HandleRequestHideItemUIEvent>(this);
    DomainEvents::Unregister<&ItemStorageController::HandleRequestShowItemUIEvent>(this);
    DomainEvents::Unregister<&ItemStorageController::HandleCameraDrag>(this);
    DomainEvents::Unregister<&ItemStorageController::HandleRightStick>(this);
    DomainEvents::Unregister<&ItemStorageController::HandleSwitchItemUI>(this);
    DomainEvents::Unregister<&ItemStorageController::HandleOpenIngameMenuEvent>(this);
}

void ItemStorageController::OnDestroy() {
    Unregister();
    if (m_dpadSelect) m_dpadSelect->Dispose();
    m_dpadSelect.reset();
}

// A missing view reads as Hide, so the handlers that act only on an open or visible bar do
// nothing.
ItemStorageDisplayer::ViewState ItemStorageController::DisplayState() const {
    const ItemStorageDisplayer* view = m_displayer.get();
    return view ? view->CurrentState() : ItemStorageDisplayer::ViewState::Hide;
}

// The view is filled before it opens, and the D-pad targets are rebuilt after that because they
// are taken from the slots now enabled. Being on the back stack is what lets a back request close
// the bar through OnBackStart.
void ItemStorageController::Open() {
    if (ItemStorageDisplayer* view = m_displayer.get()) {
        view->Display(ItemRepository::I()->m_item);
        view->PerformOpen();
    }
    m_state = ItemStorageState::Open;
    if (Inputs::BackManager* back = Back()) back->Push(this);
    RebuildDpadOptions();
    if (m_dpadSelect) m_dpadSelect->MoveToSelecting();
}

// Also reached from OnBackStart, so the bar may or may not still be on the back stack; PopQuietly
// copes with both.
void ItemStorageController::Close() {
    if (ItemStorageDisplayer* view = m_displayer.get()) view->PerformClose();
    m_state = ItemStorageState::Close;
    PopQuietly(this);
}

void ItemStorageController::Hide() {
    if (ItemStorageDisplayer* view = m_displayer.get()) view->PerformHide();
    m_state = ItemStorageState::Hide;
    PopQuietly(this);
}

void ItemStorageController::Show() {
    // With nothing held, both the view and m_state stay as they were. Unlike Open, Show does not
    // join the back stack, so a back request does not close a bar that is merely shown.
    if (ItemRepository::I()->m_item.empty()) return;
    if (ItemStorageDisplayer* view = m_displayer.get()) view->PerformShow();
    m_state = ItemStorageState::Show;
}

// Redraws from the repository without changing the bar's state, so it can run whether the bar is
// open or not.
void ItemStorageController::Refresh() {
    if (ItemStorageDisplayer* view = m_displayer.get()) view->Display(ItemRepository::I()->m_item);
    RebuildDpadOptions();
}

// Replaces the whole D-pad selection whenever the slots change. Slots come first and the menu
// button last, and the first target starts selected: two filled slots and the button give three
// targets starting at the first slot, while an empty bar starts at the button. With no targets at
// all the selection is still created, with a null start.
void ItemStorageController::RebuildDpadOptions() {
    std::vector<Inputs::ITarnSelectable*> targets;
    if (ItemStorageDisplayer* view = m_displayer.get())
        for (ItemStorageSlot* slot : view->enabledItemList()) targets.push_back(slot);
    if (Engine::Button* menu = m_itemBarMenuBtn.get()) {
        // Made once and kept in a member, because the selection holds only a bare pointer to it.
        if (!m_menuTarget) m_menuTarget = std::make_unique<UI::UIGamepadButton>(menu);
        targets.push_back(m_menuTarget.get());
    }
    auto next =
        std::make_unique<Inputs::TarnDPadSelect>(this, targets, targets.empty() ? nullptr : targets.front());
    if (m_dpadSelect) m_dpadSelect->Dispose();
    m_dpadSelect = std::move(next);
    m_dpadSelect->MoveToSelecting();
}

// Opens from every state but Open, Hide included; the gamepad path in HandleSwitchItemUI ignores a
// hidden bar instead.
void ItemStorageController::OnSwitchButtonClicked() {
    if (DisplayState() != ItemStorageDisplayer::ViewState::Open)
        Open();
    else
        Close();
}

namespace {
void ShowIngameMenu() {
    UI::UIManager* ui = UI::UIManager::I();
    UI::IngameUI_Middle* middle = ui ? ui->Ingame_Middle() : nullptr;
    // Menu() is m_ingameMenu, or the menu among the middle part's children when it is unset.
    if (UI::IngameMenu* menu = middle ? middle->Menu() : nullptr) menu->Show(true);
}
}  // namespace

// The bar is closed before the menu shows, which also takes it off the back stack.
void ItemStorageController::OnMenuButtonClicked() {
    Close();
    ShowIngameMenu();
}

// The gamepad's option button; the bar's own state stays as it is.
void ItemStorageController::HandleOpenIngameMenuEvent(const OpenIngameUIEvent&) {
    if (DisplayState() != ItemStorageDisplayer::ViewState::Hide) ShowIngameMenu();
}

void ItemStorageController::PlaySwitchSound() {
    if (ButtonSoundTrigger* sounds = GetComponentInChildren<ButtonSoundTrigger>()) sounds->PlayPointerUp();
}

// The state is read once, before the switch, so one event makes one change. The sound is played
// here because this path does not pass through the button, and a hidden bar stays both hidden and
// silent.
void ItemStorageController::HandleSwitchItemUI(const SwitchItemUIEvent&) {
    switch (DisplayState()) {
        case ItemStorageDisplayer::ViewState::Open:
            Close();
            PlaySwitchSound();
            break;
        case ItemStorageDisplayer::ViewState::Close:
        case ItemStorageDisplayer::ViewState::Show:
            Open();
            PlaySwitchSound();
            break;
        case ItemStorageDisplayer::ViewState::Hide:
            break;
    }
}

void ItemStorageController::HandleAddItemEvent(const AddItemEvent& e) {
    ItemStorageDisplayer* view = m_displayer.get();
    if (view && view->HasItem(e.ItemKey)) return;
    Branchs::BranchInfo* branch = Settings::SettingManager::TryBranch();
    ItemData* row =
        branch && branch->Item && branch->Item->GetInfo(e.ItemKey) ? branch->Item->Get(e.ItemKey) : nullptr;
    // No card means no refresh from here either. ItemSceneObject::OnFaded tests the same None to
    // decide whether to wait for a card, so the two tests must stay in step.
    if (!row || row->DetailType == ItemDetailType::None) return;
    if (ItemDetailDisplayer* details = m_itemDetailDisplayer.get()) {
        Engine::Ref<ItemStorageController> self(this);
        // The new item is not drawn yet: the card's callback runs Refresh, which puts it into the
        // bar.
        details->Display(
            e.ItemKey,
            [self] {
                if (self) self->Refresh();
            },
            e.Actions);
    }
    RebuildDpadOptions();
}

// Takes out the one slot and sorts the rest instead of redrawing everything. The D-pad targets
// come last, since the old selection may still point at the emptied slot.
void ItemStorageController::HandleRemoveItemEvent(const RemoveItemEvent& e) {
    if (ItemStorageDisplayer* view = m_displayer.get()) {
        view->Remove(e.ItemKey);
        view->Sort();
    }
    RebuildDpadOptions();
}

void ItemStorageController::HandleItemSlotClickEvent(const OnItemSlotClickedEvent& e) {
    ItemDetailDisplayer* details = m_itemDetailDisplayer.get();
    // A tap on a slot is dropped, not queued, while the displayer is busy with another card.
    if (details && !details->IsPerforminig()) details->FadeOnlyDisplay(e.ItemKey);
}

// Passes the displayer's callback on as an event; a picked-up ItemSceneObject waits for it before
// it removes itself.
void ItemStorageController::HandlePerformItemToStorageFinished() {
    DomainEvents::Raise(ItemPerformToStorageFinished{});
}

void ItemStorageController::HandlePuzzlePend(const Puzzles::OnPuzzlePend&) {
    Engine::Debug::Log("### HandlePuzzlePend ### ");
    // Only an open bar is closed; one that is shown or hidden keeps its state.
    if (DisplayState() == ItemStorageDisplayer::ViewState::Open) Close();
}

void ItemStorageController::HandleRightStick(const Inputs::InputRightStickEvent& e) {
    // The squared length is compared, which spares a square root: a push of (0.3, 0.4) gives 0.25
    // and closes the bar, while (0.05, 0) gives 0.0025 and is taken as drift.
    if (e.delta.sqrMagnitude() > kStickTurn) HandleCameraDragEvent();
}

void ItemStorageController::HandleCameraDragEvent() {
    if (DisplayState() == ItemStorageDisplayer::ViewState::Open) Close();
}

ItemStorageSlot* ItemStorageController::GetEmptySlot() {
    ItemStorageDisplayer* view = m_displayer.get();
    return view ? view->GetEmptySlot() : nullptr;
}

// A default vector is returned both without a view and when every slot is taken, so a caller
// cannot tell these cases from the position alone; only the log does.
Engine::Vector2 ItemStorageController::GetTargetSlotPosition() const {
    ItemStorageDisplayer* view = m_displayer.get();
    ItemStorageSlot* slot = view ? view->GetEmptySlot() : nullptr;
    if (!slot) {
        Engine::Debug::Log("There is no empty slot in storage");
        return {};
    }
    return slot->GetScreenPosition();
}

// The lock holds back other input during the drag, and m_draggingItem makes OnDPad ignore the pad
// so the selection cannot move under the dragged icon.
void ItemStorageController::HandleOnItemBeginDrag() {
    if (Inputs::InputManager* input = Input()) input->AddLock(m_lockAll);
    m_draggingItem = true;
}

void ItemStorageController::HandleOnItemEndDrag() {
    if (Inputs::InputManager* input = Input()) input->RemoveLock(m_lockAll);
    // Cleared even when the input manager is already gone, or the D-pad would stay blocked.
    m_draggingItem = false;
}

// Always agrees, without waiting for anything; the closing itself is done in OnBackStart.
Engine::Task<bool> ItemStorageController::ReqeustToBack() {
    co_return true;
}

Engine::Task<void> ItemStorageController::OnBackStart() {
    Close();
    // Already complete on return: the back manager is not made to wait for the closing animation.
    return Engine::Task<void>::CompletedTask();
}

// Goes through the event rather than calling Open or Close, so the button gets the same hidden-bar
// rule and sound as any other sender.
void ItemStorageController::OnNorthButton() {
    DomainEvents::Raise(SwitchItemUIEvent{});
}

void ItemStorageController::OnRightStick(Engine::Vector2 vec) {
    Settings::GameSetting* game = Settings::SettingManager::I()->Game();
    // Without game or input settings the stick works at a sensitivity of 1.
    const float s = game && game->Input ? game->Input->rightStickSensitivity : 1.0f;
    const float dt = Engine::Time::deltaTime();
    Inputs::RightStickEvent e;
    // Scaled by frame time so the turning speed does not depend on the frame rate: a deflection of
    // 0.5 at sensitivity 2 in a frame of 0.02 s turns by 0.02.
    e.RotationDelta = Engine::Vector2(vec.x * s * dt, vec.y * s * dt);
    DomainEvents::Raise(e);
}

void ItemStorageController::OnDPad(Engine::Vector2 vec) {
    if (!m_draggingItem && m_dpadSelect) m_dpadSelect->OnDPad(vec);
}

// Starts the puzzle of the first chip group, in table order, whose items are all held and whose
// puzzle is in the Current state. It returns after that one, so if two groups qualify the second
// has to wait for another call.
void ItemStorageController::CheckAutoEnterChipPuzzle() {
    Branchs::BranchInfo* branch = Settings::SettingManager::TryBranch();
    if (!branch || !branch->Item || Puzzles::PuzzleManager::IsDestroyed()) return;
    Puzzles::PuzzleManager* puzzles = Puzzles::PuzzleManager::I();
    if (!puzzles) return;
    for (const ItemChipGroup& group : branch->Item->ChipGroups) {
        // HasItems is true for an empty list, so a group without item keys is decided by its
        // puzzle's state alone.
        if (!ItemRepository::I()->HasItems(group.ItemKeys)) continue;
        if (puzzles->GetState(group.PuzzleKey) != Puzzles::PuzzleState::Current) continue;
        DomainEvents::Raise(std::make_shared<Common::ActionEvent>(
            Common::ActionType::Puzzle, Common::ActionState::Start, group.PuzzleKey));
        puzzles->CurrentPuzzle(group.PuzzleKey);
        return;
    }
}

std::string ItemStorageController::GetDebugStr() const {
    std::string keys;
    for (const ItemData* row : ItemRepository::I()->m_item) {
        // The break goes before every key but the first, so keys a and b give "a\nb" with no
        // trailing line.
        if (!keys.empty()) keys += "\n";
        keys += row->Key();
    }
    return Engine::Format("ItemStorage: {0}\n{1}", Engine::EnumToString(m_state), keys);
}

// The two button handlers are exposed by name beside the fields; OnMenuButtonClicked is also
// attached in code by Start.
void ItemStorageController::Reflect(Engine::TypeBuilder<ItemStorageController>& t) {
    t.Field("m_displayer", &ItemStorageController::m_displayer);
    t.Field("m_itemDetailDisplayer", &ItemStorageController::m_itemDetailDisplayer);
    t.Field("m_itemBarMenuBtn", &ItemStorageController::m_itemBarMenuBtn);
    t.Method("OnSwitchButtonClicked", &ItemStorageController::OnSwitchButtonClicked);
    t.Method("OnMenuButtonClicked", &ItemStorageController::OnMenuButtonClicked);
}

namespace {
// These constants are built during static initialisation, so the four component types are
// registered before any scene needs them.
const Engine::RegisterComponent<ItemStorageDisplayer> kItemStorageDisplayerComponent;
const Engine::RegisterComponent<ItemStorageSlot> kItemStorageSlotComponent;
const Engine::RegisterComponent<ItemTest> kItemTestComponent;
const Engine::RegisterComponent<BackpackDisplay> kBackpackDisplayComponent;
}  // namespace

}  // namespace Tarn::Items
