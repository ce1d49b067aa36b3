/*
 * Drives an item icon through clicks and drags. OnBeginDrag takes the input lock and mutes gamepad
 * and back handling, OnDrag moves the icon and keeps m_onHoverList in step with the target under
 * the pointer, and OnEndDrag or CancelDrag frees everything in ReleaseDrag and closes with
 * FinishDrag. m_isDragging gates these paths, and one reference shared by all icons lets
 * CancelDragging reach the one in hand. Listeners may destroy the icon, so the drag methods hold a
 * Ref to it and test it after calling out.
 */
#include "game/Items/ItemObject.h"

#include <algorithm>

#include "audio/VixAudioManager.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/reflection/Registration.h"
#include "engine/render/SpriteCodec.h"
#include "engine/ui/IEventCamera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UITweens.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/events/RaycastResult.h"
#include "game/Input/Gamepad/GamepadHandler.h"
#include "game/Input/Gamepad/GamepadInputBroadcaster.h"
#include "game/Input/InputManager.h"
#include "game/Input/Raycasting/TarnRaycastHandler.h"
#include "game/Items/IItemInteractivable.h"
#include "game/Items/ItemData.h"
#include "game/Items/ItemGlowEffect.h"
#include "game/Items/ItemInteractivable.h"
#include "game/Items/ItemInteractivableBasic.h"
#include "game/Items/ItemInteractivableWithNP.h"
#include "game/Items/ItemRepository.h"
#include "game/Items/ItemSetting.h"
#include "game/Items/ItemStorageDisplayer.h"
#include "game/Items/OnItemDragOutStorageEvent.h"
#include "game/Items/OnItemSlotClickedEvent.h"
#include "game/Settings/SettingManager.h"
#include "game/UI/Common/BackUIHandler.h"
#include "game/UI/CommonUI.h"
#include "game/UI/UIManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Items {

namespace {

ItemSetting* Table() {
    Branchs::BranchInfo* branch = Settings::SettingManager::TryBranch();
    return branch ? branch->Item.get() : nullptr;
}

Inputs::InputManager* Input() {
    return Inputs::InputManager::IsDestroyed() ? nullptr : Inputs::InputManager::I();
}

void Play(const std::string& sound) {
    if (sound.empty()) return;
    if (auto* audio = Vix::VixAudioManager::I()) audio->Sound().PlayOneShot(sound, -1);
}

IItemInteractivable* TargetOn(Engine::GameObject* go) {
    return go ? go->GetComponent<IItemInteractivable>() : nullptr;
}

// Clears the list first, because callers pass a buffer they reuse; without an input manager it
// stays empty, which reads as nothing hit.
void EventSystemCast(const Engine::PointerEventData& data, std::vector<Engine::RaycastResult>& hits) {
    hits.clear();
    if (Inputs::InputManager* input = Input()) input->raycastHandler().GetEventSystemCast(data, hits);
}

// The dragged icon; empty once it is destroyed.
Engine::Ref<ItemObject>& DraggedIcon() {
    static Engine::Ref<ItemObject> icon;
    return icon;
}

}  // namespace

// Looked up by Key at each use rather than kept. An unknown key or a missing table gives null, and
// the callers then leave out the sound.
ItemData* ItemObject::Row() const {
    ItemSetting* table = Table();
    return table && table->GetInfo(Key) ? table->Get(Key) : nullptr;
}

void ItemObject::Setup(const ItemData& item) {
    if (Engine::Image* image = itemImage.get()) image->SetSprite(item.BagImage);
    Key = item.Key();
    gameObject()->SetName(Engine::Format("Item({0})", item.Name));
    m_inputLocker = Inputs::InputLock(Inputs::LockType::All);
}

void ItemObject::SetBroadcast(bool enabled) {
    Inputs::InputManager* input = Input();
    Inputs::GamepadHandler* pad = input ? input->gamepadHandler() : nullptr;
    // The broadcaster's flag is a negative one, hence the inversion: enabled = true clears
    // DisableBroadcast.
    if (Inputs::GamepadInputBroadcaster* broadcaster = pad ? pad->inputBroadcaster() : nullptr)
        broadcaster->DisableBroadcast = !enabled;
}

void ItemObject::SetBackLocked(bool locked) {
    if (!UI::UIManager::IsAwakened() || UI::UIManager::IsDestroyed()) return;
    UI::CommonUI* common = UI::UIManager::I()->CommonUI();
    if (UI::BackUIHandler* back = common ? common->BackHandler() : nullptr) back->IsLock = locked;
}

void ItemObject::OnBeginDrag(Engine::PointerEventData&) {
    // Raised before the drag state is set, so during this call Dragging() does not yet report this
    // icon.
    OnBeginDragEvent.Invoke(this);
    m_isDragging = true;
    DraggedIcon() = Engine::Ref<ItemObject>(this);
    if (ItemData* row = Row()) Play(row->PickupSound);
    // This lock, the muted broadcast and the locked back handler are undone together in
    // ReleaseDrag; anything added here needs its counterpart there.
    if (Inputs::InputManager* input = Input()) input->AddLock(m_inputLocker);
    SetBroadcast(false);
    SetBackLocked(true);
}

void ItemObject::OnDrag(Engine::PointerEventData& eventData) {
    if (!m_isDragging) return;  // cancelled: the finger moves on without the icon
    Engine::IEventCamera* camera = eventData.pressEventCamera();
    // 1. Follow the pointer on the icon's own plane.
    auto* rect = GetComponent<Engine::RectTransform>();
    Engine::Vector3 worldPoint;
    // SmoothDamp keeps its speed in currentVelocity from one call to the next, so the icon eases
    // after the pointer instead of jumping. When no point on the plane is found, the icon stays
    // where it is for this step.
    if (rect && Engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(rect, eventData.position,
                                                                                 camera, worldPoint))
        transform()->SetPosition(
            Engine::Vector3::SmoothDamp(transform()->position(), worldPoint, currentVelocity, kSmoothTime,
                                        std::numeric_limits<float>::infinity(), Engine::Time::deltaTime()));
    // 2. The target under the pointer: the UI first, then the 2D world.
    static thread_local std::vector<Engine::RaycastResult> hits;
    EventSystemCast(eventData, hits);
    IItemInteractivable* hovered = nullptr;
    bool overStorage = false;
    // The first target found wins, but the loop runs on, because the storage bar may lie behind
    // that target and has to be noticed as well.
    for (const Engine::RaycastResult& hit : hits) {
        Engine::GameObject* go = hit.gameObject.get();
        if (!go) continue;
        if (!hovered) hovered = TargetOn(go);
        if (go->GetComponent<ItemStorageDisplayer>()) overStorage = true;
    }
    // The world is searched when the cast above gave no target, and just if there is a camera to
    // shoot the ray from.
    if (!hovered && camera) {
        Engine::RaycastHit2D hit =
            Engine::Physics2D::GetRayIntersection(camera->ScreenPointToRay(eventData.position));
        if (hit) hovered = TargetOn(hit.collider->gameObject());
    }
    // 3. Outside the bar, every step.
    if (!overStorage)
        Utilities::DomainEvents::Raise(OnItemDragOutStorageEvent{Engine::Ref<ItemObject>(this)});
    // 4. The targets left behind.
    Engine::Ref<ItemObject> self(this);
    // An entry is erased before its target is told, so a callback that cancels the drag finds a
    // consistent list. The index moves on just for the entry that is kept: with A and B listed and
    // B hovered, A is erased at 0, B slides to 0 and stays, and the loop ends at 1. Entries whose
    // target was destroyed are dropped silently.
    for (size_t i = 0; i < m_onHoverList.size();) {
        IItemInteractivable* target = m_onHoverList[i].get();
        if (target == hovered && target) {
            ++i;
            continue;
        }
        m_onHoverList.erase(m_onHoverList.begin() + static_cast<std::ptrdiff_t>(i));
        if (target) target->OnHoverOver(this);
        if (!self) return;
    }
    // 5, 6.
    OnDragEvent.Invoke(eventData);
    if (!self || !hovered) return;
    // A target gets OnHoverEnter on the first step over it and OnHover on the following ones;
    // being in the list is what tells the two apart.
    const bool known = std::any_of(m_onHoverList.begin(), m_onHoverList.end(),
                                   [hovered](const auto& ref) { return ref.get() == hovered; });
    if (known) {
        hovered->OnHover(this);
    } else {
        m_onHoverList.emplace_back(hovered);
        hovered->OnHoverEnter(this);
    }
}

// Called first by both ways of ending a drag, so targets and listeners run with input, broadcast
// and back handling already free. The shared reference is cleared just when it names this icon, so
// another icon's drag is left alone.
void ItemObject::ReleaseDrag() {
    m_isDragging = false;
    if (DraggedIcon().get() == this) DraggedIcon() = {};
    if (Inputs::InputManager* input = Input()) input->RemoveLock(m_inputLocker);
    SetBroadcast(true);
    SetBackLocked(false);
}

void ItemObject::EndHovers() {
    // Moved into a local list so that a callback which changes m_onHoverList cannot disturb the
    // loop.
    auto hovering = std::move(m_onHoverList);
    m_onHoverList.clear();
    for (auto& ref : hovering)
        if (IItemInteractivable* target = ref.get()) target->OnHoverOver(this);
}

ItemObject* ItemObject::Dragging() {
    ItemObject* icon = DraggedIcon().get();
    // The flag is tested as well as the reference, so an icon that is no longer being dragged is
    // not returned.
    return icon && icon->m_isDragging ? icon : nullptr;
}

bool ItemObject::CancelDragging() {
    ItemObject* icon = Dragging();
    if (!icon) return false;
    icon->CancelDrag();
    return true;
}

void ItemObject::CancelDrag() {
    if (!m_isDragging) return;
    ReleaseDrag();
    // The finger is still down, so a release is yet to come. OnPointerUp must see this flag before
    // OnEndDrag clears it, or that release would count as a click.
    m_dragCancelled = true;
    Engine::Ref<ItemObject> self(this);
    PutBack();
    if (self) FinishDrag();
}

void ItemObject::OnEndDrag(Engine::PointerEventData& eventData) {
    if (!m_isDragging) {  // cancelled before the release
        m_dragCancelled = false;
        return;
    }
    ReleaseDrag();
    Engine::Ref<ItemObject> self(this);
    // A fresh event with nothing but the position, so the cast depends on where the pointer was
    // let go and not on the state of the drag.
    Engine::PointerEventData release;
    release.position = eventData.position;
    static thread_local std::vector<Engine::RaycastResult> hits;
    EventSystemCast(release, hits);
    // Only the front-most target decides; the ones behind it are never asked.
    IItemInteractivable* first = nullptr;
    for (const Engine::RaycastResult& hit : hits)
        if ((first = TargetOn(hit.gameObject.get()))) break;
    // A front-most target that is switched off sends the icon back, even if an active one lies
    // behind it.
    if (first && first->Interactivable())
        first->OnEndDrag(this);
    else
        PutBack();
    if (self) FinishDrag();
}

// Plays the sound and raises the return event; PerformPutbackToBag raises the same event without
// the sound.
void ItemObject::PutBack() {
    if (ItemData* row = Row()) Play(row->PutbackSound);
    OnEndDragOnNothingEvent.Invoke(this);
}

// Shared by a normal drop and a cancelled one, so listeners such as ItemDragEdgeDetector stop in
// both cases. Hovers are ended last, and not at all if a listener destroyed the icon.
void ItemObject::FinishDrag() {
    Engine::Ref<ItemObject> self(this);
    OnEndDragEvent.Invoke(this);
    if (self) EndHovers();
}

void ItemObject::OnPointerDown(Engine::PointerEventData&) {
    // A new press starts clean, so a flag left from an earlier cancelled drag cannot swallow this
    // click.
    m_dragCancelled = false;
    if (!m_isDragging) SetBroadcast(false);
}

void ItemObject::OnPointerUp(Engine::PointerEventData&) {
    // After a drag, or one that was cancelled, the release is no click; the broadcast is then
    // turned on again by ReleaseDrag instead.
    if (m_isDragging || m_dragCancelled) return;
    OnClicked();
    SetBroadcast(true);
}

void ItemObject::OnClicked() {
    Utilities::DomainEvents::Raise(OnItemSlotClickedEvent{Key});
    if (ItemData* row = Row()) Play(row->ClickSound);
}

// Starts from zero alpha whatever the image showed before, and the task finishes when the fade of
// 0.5 has ended. Without an image it finishes at once.
Engine::Task<void> ItemObject::FadeIn() {
    Engine::Image* image = itemImage.get();
    if (!image) co_return;
    Engine::Color c = image->color();
    c.a = 0;
    image->SetColor(c);
    m_fade = Engine::UITweens::DOFade(image, 1, 0.5f);
    co_await m_fade.AwaitCompletion();
}

Engine::Tween ItemObject::DoFadeOut() {
    return Engine::UITweens::DOFade(itemImage.get(), 0, 1.0f);
}

void ItemObject::PerformPutbackToBag() {
    OnEndDragOnNothingEvent.Invoke(this);
}

// Picks the picture by how many chips of the group are held, no matter which: two held out of four
// give index 1, the second image. If the chip belongs to several groups, the first one found is
// used.
std::shared_ptr<Engine::Sprite> ItemObject::GetChipDeckImage(const std::string& itemKey) {
    ItemSetting* table = Table();
    if (!table) return nullptr;
    std::vector<ItemChipGroup*> groups = table->FindChipGroupsByChip(itemKey);
    if (groups.empty()) return nullptr;
    const ItemChipGroup& group = *groups.front();
    const auto held = static_cast<size_t>(
        std::count_if(group.ItemKeys.begin(), group.ItemKeys.end(),
                      [](const std::string& key) { return ItemRepository::I()->HasItem(key); }));
    // Has to come before the index below, since held is unsigned and 0 - 1 would wrap to a huge
    // number.
    if (held == 0) return nullptr;
    // Fewer images than held chips is a gap in the data; it is logged and gives no picture rather
    // than an index past the end.
    if (group.ChipDeckImages.size() < held) {
        Engine::Debug::LogWarning("碎片資料集圖片缺失:" + group.ChipGroup + ", 請檢查ItemSetting");
        return nullptr;
    }
    return group.ChipDeckImages[held - 1];
}

// Scene data can give the key and the image; the drag state is left out because it exists just at
// run time.
void ItemObject::Reflect(Engine::TypeBuilder<ItemObject>& t) {
    t.Field("Key", &ItemObject::Key);
    t.Field("itemImage", &ItemObject::itemImage);
}

// The drop targets are named only by content; they register here, with the icon that uses them.
namespace {
const Engine::RegisterComponent<ItemObject> kItemObjectComponent;
const Engine::RegisterComponent<ItemInteractivableBasic> kItemInteractivableBasicComponent;
const Engine::RegisterComponent<ItemInteractivable> kItemInteractivableComponent;
const Engine::RegisterComponent<ItemInteractivableWithNP> kItemInteractivableWithNPComponent;
const Engine::RegisterComponent<ItemGlowEffect> kItemGlowEffectComponent;
}  // namespace

}  // namespace Tarn::Items
