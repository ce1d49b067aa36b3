/*
 * Fills the bag's slots with item icons and plays its opening, closing and put-back effects.
 * Opening and closing each start a detached task that waits before the later steps, so both return
 * while the bag is still moving. Dragging runs through events: an icon leaves its slot when the
 * drag begins, and a drop on nothing sends it back to a free one. IsDragingItem links the two
 * halves, since hovering out of the bag closes it only during a drag.
 */
#include "game/Items/BackpackDisplay.h"

#include "audio/VixAudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Prefab.h"
#include "engine/async/TaskWaitAwaiter.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "framework/Extensions/ObjectExtension.h"
#include "game/Items/ItemData.h"
#include "game/Items/ItemInteractivableBasic.h"
#include "game/Items/ItemObject.h"
#include "game/Items/ItemSetting.h"
#include "game/Settings/SettingManager.h"
#include "game/View/View.h"
#include "game/View/ViewExtension_CameraFocus.h"
#include "game/View/ViewManager.h"

namespace Tarn::Items {

namespace {

// Asks whether the manager is awake and not destroyed before touching I(), so callers get null
// during startup and teardown and skip their camera work.
View* ActiveView() {
    if (!ViewManager::IsAwakened() || ViewManager::IsDestroyed()) return nullptr;
    return ViewManager::I()->activeView();
}

}  // namespace

void BackpackDisplay::Play(const std::string& sound) {
    if (sound.empty()) return;
    if (auto* audio = Vix::VixAudioManager::I()) audio->Sound().PlayOneShot(sound, -1);
}

void BackpackDisplay::Start() {
    // OnDestroy removes this handler with an identical binding; the two must stay matched, or the
    // mask would keep calling a destroyed display.
    if (ItemInteractivableBasic* mask = m_bagBoxMask.get())
        mask->OnHoverOverEvent.Add(
            Engine::Callback<ItemObject*>::Bind<&BackpackDisplay::OnBagHoverOver>(this));
    if (Engine::Image* background = m_backgroundMask.get()) background->SetEnabled(false);
}

void BackpackDisplay::OnDestroy() {
    if (ItemInteractivableBasic* mask = m_bagBoxMask.get())
        mask->OnHoverOverEvent.Remove(
            Engine::Callback<ItemObject*>::Bind<&BackpackDisplay::OnBagHoverOver>(this));
}

// The animator's Open flag is the only record of the state, so this is still false during the
// delay in OpenAfterTilt, and always false without an animator.
bool BackpackDisplay::Opened() const {
    const Engine::Animator* animator = m_animator.get();
    return animator && animator->GetBool("Open");
}

void BackpackDisplay::Display(const std::vector<ItemData*>& items) {
    // Icons of the previous call go first, inactive ones included, so a repeated call does not
    // stack icons in a slot.
    for (const auto& slot : itemSlots)
        if (Engine::Transform* t = slot.get())
            if (ItemObject* icon = t->GetComponentInChildren<ItemObject>(true))
                Engine::Object::Destroy(icon->gameObject());
    size_t next = 0;
    for (ItemData* row : items) {
        // A null row takes up no slot: rows A, null, B go to the first and second slots.
        if (!row) continue;
        if (next >= itemSlots.size()) {
            Engine::Debug::LogWarning("Backpack is full!");
            return;
        }
        Engine::Transform* slot = itemSlots[next++].get();
        if (!slot || !ItemPrefab) continue;
        Engine::GameObject* instance = ObjectExtension::AddChild(slot->gameObject(), *ItemPrefab);
        ItemObject* icon = instance ? instance->GetComponent<ItemObject>() : nullptr;
        if (!icon) continue;
        icon->Setup(*row);
        icon->OnBeginDragEvent.Add(
            Engine::Callback<ItemObject*>::Bind<&BackpackDisplay::OnItemBeginDrag>(this));
        icon->OnEndDragOnNothingEvent.Add(
            Engine::Callback<ItemObject*>::Bind<&BackpackDisplay::OnItemEndDragAtNothing>(this));
    }
}

void BackpackDisplay::PerformOpen() {
    if (View* view = ActiveView())
        if (Engine::Camera* camera = view->camera()) {
            Engine::Vector3 e = camera->transform()->eulerAngles();
            // Remembered before the tilt starts, because CloseAfterHalfState turns the camera back
            // to this angle. Only the pitch changes: with the default of 30, a camera at (5, 90,
            // 0) tilts to (30, 90, 0).
            m_prevCameraEuler = e;
            ViewExtension_CameraFocus::DoFocus(view, Engine::Vector3(m_cameraPitch, e.y, e.z), 1.0f,
                                               Engine::Ease::InOutSine);
        }
    Play(OpenSound);
    OpenAfterTilt().Forget();
}

Engine::Task<void> BackpackDisplay::OpenAfterTilt() {
    // Half of the 1.0 given to the tilt, so the bag starts to open while the camera is still
    // turning.
    co_await Engine::Delay(0.5f);
    if (Engine::Animator* animator = m_animator.get()) animator->SetBool("Open", true);
    if (Engine::Image* background = m_backgroundMask.get()) background->SetEnabled(true);
}

void BackpackDisplay::PerformClose() {
    // Listeners run before the Open flag drops, so Opened() can still be true for them. The test
    // matters because calling an empty std::function throws.
    if (OnCloseEvent) OnCloseEvent();
    if (Engine::Animator* animator = m_animator.get()) animator->SetBool("Open", false);
    CloseAfterHalfState().Forget();
}

Engine::Task<void> BackpackDisplay::CloseAfterHalfState() {
    const Engine::Animator* animator = m_animator.get();
    // Half the length of the state current on layer 0 at this moment: a length of 0.8 gives a wait
    // of 0.4. Without an animator the wait is 0 and the remaining steps still run.
    const float half = animator ? animator->GetCurrentAnimatorStateInfo(0).length * 0.5f : 0.0f;
    co_await Engine::Delay(half);
    if (View* view = ActiveView(); view && view->camera())
        ViewExtension_CameraFocus::DoFocus(view, m_prevCameraEuler, 1.0f, Engine::Ease::InOutSine);
    if (Engine::Image* background = m_backgroundMask.get()) background->SetEnabled(false);
    Play(CloseSound);
}

void BackpackDisplay::OnItemBeginDrag(ItemObject* icon) {
    // Moving the icon out keeps its world position, so it does not jump, and leaves its slot free
    // for PutBack to find.
    if (icon && m_itemTempParent) icon->transform()->SetParent(m_itemTempParent.get(), true);
    IsDragingItem = true;
}

void BackpackDisplay::OnItemEndDragAtNothing(ItemObject* icon) {
    PutBack(icon);
    IsDragingItem = false;
}

void BackpackDisplay::OnBagHoverOver(ItemObject*) {
    // The dragged item left the open bag: the bag closes.
    if (IsDragingItem) PerformClose();
}

// Plays one sequence: the icon flies to a fixed point, its put-back sound starts, it fades out,
// and it then lands in a free slot. The callbacks hold Refs instead of raw pointers because the
// icon or the display may be destroyed while the sequence runs.
void BackpackDisplay::PutBack(ItemObject* icon) {
    if (!icon) return;
    Engine::Ref<ItemObject> target(icon);
    Engine::Ref<BackpackDisplay> self(this);
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.Append(Engine::Tweens::To<Engine::Vector3>(
        [target] { return target ? target->transform()->position() : Engine::Vector3(); },
        [target](Engine::Vector3 v) {
            if (target) target->transform()->SetPosition(v);
        },
        Engine::Vector3(100, 50, 0), 1.0f));
    sequence.AppendCallback([target] {
        if (!target) return;
        Branchs::BranchInfo* branch = Settings::SettingManager::TryBranch();
        // The row is looked up when the sound is due; without a branch, an item table or a row for
        // the key, the step is silent.
        ItemData* row = branch && branch->Item && branch->Item->GetInfo(target->Key)
                            ? branch->Item->Get(target->Key)
                            : nullptr;
        if (row) Play(row->PutbackSound);
    });
    sequence.Append(icon->DoFadeOut());
    sequence.OnComplete([self, target] {
        if (!self || !target) return;
        // The first slot without an icon wins, which need not be the one the icon came from.
        // Inactive icons count as occupying their slot. If none is free, the icon keeps its
        // current parent.
        for (const auto& slot : self->itemSlots) {
            Engine::Transform* t = slot.get();
            if (!t || t->GetComponentInChildren<ItemObject>(true)) continue;
            target->transform()->SetParent(t, false);
            // The new parent was set without keeping the world position, so zeroing the local one
            // puts the icon at the slot's origin.
            target->transform()->SetLocalPosition(Engine::Vector3());
            return;
        }
    });
    m_putBack = sequence;
}

// Covers the references and settings; the saved camera angle, the drag flag and the close callback
// are run-time state and stay out.
void BackpackDisplay::Reflect(Engine::TypeBuilder<BackpackDisplay>& t) {
    t.Field("itemSlots", &BackpackDisplay::itemSlots);
    t.Field("ItemPrefab", &BackpackDisplay::ItemPrefab);
    t.Field("m_cameraPitch", &BackpackDisplay::m_cameraPitch);
    t.Field("m_animator", &BackpackDisplay::m_animator);
    t.Field("m_bagBoxMask", &BackpackDisplay::m_bagBoxMask);
    t.Field("m_itemTempParent", &BackpackDisplay::m_itemTempParent);
    t.Field("m_backgroundMask", &BackpackDisplay::m_backgroundMask);
    t.Field("OpenSound", &BackpackDisplay::OpenSound);
    t.Field("CloseSound", &BackpackDisplay::CloseSound);
}

}  // namespace Tarn::Items
