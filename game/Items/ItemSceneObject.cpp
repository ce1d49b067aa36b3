/*
 * Runs a pick-up as a chain: the tap starts a fade and a sound, the end of the fade adds the item
 * to the repository, and the object then either finishes at once or subscribes to the event that
 * says the cards are done. FinishPickup is the single exit of both ways. m_clicked lets the chain
 * start once, and m_registered records whether the subscription is live, so that it is dropped
 * exactly once.
 */
#include "game/Items/ItemSceneObject.h"

#include "audio/VixAudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "game/Controller/Camera/CameraController.h"
#include "game/Controller/Camera/Core/ControllerSetting.h"
#include "game/Items/ItemPerformToStorageFinished.h"
#include "game/Items/ItemRepository.h"
#include "game/Items/ItemSetting.h"
#include "game/Settings/SettingManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Items {

namespace {

// GetInfo is asked first because Get logs a warning for a key the table lacks; here such a key
// just gives null.
ItemData* Row(const std::string& key) {
    Branchs::BranchInfo* branch = Settings::SettingManager::TryBranch();
    if (!branch || !branch->Item || !branch->Item->GetInfo(key)) return nullptr;
    return branch->Item->Get(key);
}

}  // namespace

// The object can be destroyed while it still waits for the card, and the event system would then
// hold a pointer to a dead handler.
ItemSceneObject::~ItemSceneObject() {
    if (m_registered)
        Utilities::DomainEvents::Unregister<&ItemSceneObject::HandleItemPerformToStorageFinished>(this);
}

void ItemSceneObject::OnPointerClick(Engine::PointerEventData&) {
    if (m_clicked || !m_clickable) return;
    OnClickToPickup.Invoke();
    m_clicked = true;
    // The fade may outlast the object, so the callback holds a Ref and does nothing once that is
    // empty.
    PerformPickup([self = Engine::Ref<ItemSceneObject>(this)] {
        if (self) self->OnFaded();
    });
}

void ItemSceneObject::PerformPickup(std::function<void()> fnFinished) {
    const float fadeTime = Controllers::CameraController::setting().ItemPickUpFadeTime;
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    if (Engine::Image* image = GetComponent<Engine::Image>())
        sequence.Append(Engine::UITweens::DOFade(image, 0, fadeTime));
    if (Engine::SpriteRenderer* sprite = GetComponent<Engine::SpriteRenderer>()) {
        Engine::Ref<Engine::SpriteRenderer> target(sprite);
        sequence.Append(
            Engine::Tweens::ToAlpha([target] { return target ? target->color() : Engine::Color(); },
                                    [target](Engine::Color c) {
                                        if (target) target->SetColor(c);
                                    },
                                    0, fadeTime));
    }
    sequence.OnComplete(std::move(fnFinished));
    m_sequence = sequence;
    // The sound starts along with the fade, not after it; an unknown item or an empty PickupSound
    // stays silent.
    if (ItemData* row = Row(m_itemKey); row && !row->PickupSound.empty())
        if (auto* audio = Vix::VixAudioManager::I()) audio->Sound().PlayOneShot(row->PickupSound, -1);
}

void ItemSceneObject::OnFaded() {
    const bool added = ItemRepository::I()->AddItem(m_itemKey, m_overwriteDetailType, m_detailType, nullptr);
    // Read after AddItem, which may just have overwritten the type. With m_overwriteDetailType
    // true and m_detailType None, the row now says None and the pick-up finishes without waiting.
    ItemData* row = added ? Row(m_itemKey) : nullptr;
    // Without a card to wait for (not added, or an item shown without one) the pick-up ends now;
    // waiting would leave the object faded until some unrelated card ended.
    if (!row || row->DetailType == ItemDetailType::None) {
        FinishPickup();
        return;
    }
    if (!m_registered) {
        m_registered = true;
        Utilities::DomainEvents::Register<&ItemSceneObject::HandleItemPerformToStorageFinished>(this);
    }
}

void ItemSceneObject::HandleItemPerformToStorageFinished(const ItemPerformToStorageFinished&) {
    FinishPickup();
}

void ItemSceneObject::FinishPickup() {
    // Unsubscribed before the listeners run, so a further card event cannot enter here again, and
    // the destructor finds nothing left to undo.
    if (m_registered) {
        m_registered = false;
        Utilities::DomainEvents::Unregister<&ItemSceneObject::HandleItemPerformToStorageFinished>(this);
    }
    // A listener may destroy this object, so the Ref is tested before gameObject() is used.
    Engine::Ref<ItemSceneObject> self(this);
    OnPickupToStorage.Invoke();
    if (self) Engine::Object::Destroy(gameObject());
}

UI::CursorTarget ItemSceneObject::GetCursorTarget(Engine::GameObject*) {
    return UI::CursorTarget::Puzzle_Grab;
}

// Only the authored fields are listed; m_clicked and m_registered are run-time state and start
// false.
void ItemSceneObject::Reflect(Engine::TypeBuilder<ItemSceneObject>& t) {
    t.Field("m_itemKey", &ItemSceneObject::m_itemKey);
    t.Field("m_overwriteDetailType", &ItemSceneObject::m_overwriteDetailType);
    t.Field("m_detailType", &ItemSceneObject::m_detailType);
    t.Field("m_clickable", &ItemSceneObject::m_clickable);
}

namespace {
const Engine::RegisterComponent<ItemSceneObject> kItemSceneObjectComponent;
}  // namespace

}  // namespace Tarn::Items
