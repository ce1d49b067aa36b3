/*
 * Carries out hovering and dropping for the three kinds of drop target, and the glow. Hover calls
 * go to the listeners and then to an ItemHoverEffect on the same object. The targets differ in the
 * drop: the base offers the key, ItemInteractivable checks its list first and removes a taken
 * item, and ItemInteractivableWithNP raises an event and acts on the reply. OfferItem and TakeItem
 * work together through m_offerOpen and m_taken, so an answer has to come from inside the offer.
 */
#include "game/Items/ItemInteractivableBasic.h"

#include "audio/VixAudioManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Common/Conditions/ConditionType.h"
#include "game/Items/ItemGlowEffect.h"
#include "game/Items/ItemHoverEffect.h"
#include "game/Items/ItemInteractivable.h"
#include "game/Items/ItemInteractivableWithNP.h"
#include "game/Items/ItemInteractiveEvent.h"
#include "game/Items/ItemObject.h"
#include "game/Items/ItemRepository.h"
#include "game/NPs/NPHandlerBase.h"
#include "game/NPs/NPInfo.h"
#include "game/NPs/NPManager.h"
#include "game/UI/UIManager.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Items {

ItemHoverEffect* ItemInteractivableBasic::Effect() {
    return GetComponent<ItemHoverEffect>();
}

void ItemInteractivableBasic::OnHoverEnter(ItemObject* item) {
    if (!m_interactivable) return;
    OnHoverEnterEvent.Invoke(item);
    if (ItemHoverEffect* effect = Effect()) effect->OnHoverEnter();
}

void ItemInteractivableBasic::OnHover(ItemObject* item) {
    if (!m_interactivable) return;
    OnHoverEvent.Invoke(item);
    if (ItemHoverEffect* effect = Effect()) effect->OnHover();
}

// Marks the end of a hover: ItemObject calls it for targets the icon has left and again for those
// still listed when the drag finishes.
void ItemInteractivableBasic::OnHoverOver(ItemObject* item) {
    if (!m_interactivable) return;
    Engine::Debug::Log(gameObject()->name() + " OnHoverOver with Item:" + (item ? item->Key : ""));
    OnHoverOverEvent.Invoke(item);
    EffectHoverOver();
}

// Ends the visual effect without raising OnHoverOverEvent and without asking m_interactivable, so
// it also works on a target that has just been switched off.
void ItemInteractivableBasic::EffectHoverOver() {
    if (ItemHoverEffect* effect = Effect()) effect->OnHoverOver();
}

void ItemInteractivableBasic::OnEndDrag(ItemObject* item) {
    if (!m_interactivable || !item) return;
    Engine::Debug::Log(gameObject()->name() + " OnEndDrag with Item:" + item->Key);
    OfferItem(item->Key);
}

void ItemInteractivableBasic::TakeItem() {
    if (m_offerOpen) m_taken = true;
}

bool ItemInteractivableBasic::OfferItem(const std::string& key) {
    // A listener may offer again from inside (a scene event that drops another item): each
    // offer answers for itself, and the outer one is open again afterwards.
    struct Window {
        // Held as a Ref because a listener may destroy the target during the offer; the destructor
        // then has nothing to restore.
        Engine::Ref<ItemInteractivableBasic> target;
        bool open, taken;
        ~Window() {
            if (ItemInteractivableBasic* t = target.get()) {
                t->m_offerOpen = open;
                t->m_taken = taken;
            }
        }
    } outer{Engine::Ref<ItemInteractivableBasic>(this), m_offerOpen, m_taken};
    m_offerOpen = true;
    m_taken = false;
    OnItemInteractived.Invoke(key);
    // The result is worked out before the destructor of outer puts the old values back, so it is
    // this offer's own answer. The target is tested first because m_taken cannot be read once the
    // object is gone. If an outer offer was already taken and the inner one is not, the inner
    // returns false and the outer's true is restored.
    return outer.target && m_taken;
}

void ItemInteractivable::OnEndDrag(ItemObject* item) {
    if (!m_interactivable || !item) return;
    // Copied because listeners may destroy the icon, while the key is still needed for the removal
    // at the end.
    const std::string key = item->Key;
    // An empty list refuses every item. A refusal is reported to the failure listeners and makes
    // no offer.
    if (std::find(AllowItems.begin(), AllowItems.end(), key) == AllowItems.end()) {
        OnItemInteractiveFailed.Invoke(key);
        return;
    }
    // Done before the offer, since a listener may destroy this target during it.
    EffectHoverOver();
    // Used up only by the listener that takes it; otherwise the icon goes back to its slot
    // through its own end-of-drag callback, as for a refusal.
    if (OfferItem(key)) ItemRepository::I()->RemoveItem(key);
}

void ItemInteractivableWithNP::Awake() {
    if (!m_np) m_np = GetComponentInChildren<NPHandlerBase>();
}

void ItemInteractivableWithNP::OnEndDrag(ItemObject* item) {
    if (!m_interactivable || !item) return;
    const std::string key = item->Key;
    Engine::Ref<ItemObject> icon(item);
    Engine::Ref<ItemInteractivableWithNP> self(this);
    // The answer counts only while the drop is being decided: once the raise has returned
    // without one, the drop is refused and a late answer changes nothing.
    auto open = std::make_shared<bool>(true);
    ItemInteractiveEvent e;
    e.ItemKey = key;
    e.NPKey = m_np ? m_np->Key() : std::string();
    static const int kResultKey = 0;
    // The first answer closes the flag, so a second one is ignored. The flag is shared with the
    // callback because a listener may keep the callback after this method has returned.
    e.OnResult = Engine::Callback<bool>::Make(this, &kResultKey, [self, icon, key, open](bool success) {
        if (!*open) return;
        *open = false;
        if (self) self->OnResult(icon, key, success);
    });
    Utilities::DomainEvents::Raise(e);
    // Reached with the flag still open when nobody answered during the raise. The icon goes back,
    // but OnResult is not run, so neither the failure text nor OnItemInteractived follows.
    if (*open) {
        *open = false;
        if (ItemObject* back = icon.get()) back->OnEndDragOnNothingEvent.Invoke(back);
    }
}

void ItemInteractivableWithNP::OnResult(const Engine::Ref<ItemObject>& item, const std::string& key,
                                        bool success) {
    // Raised for success and failure alike and not through OfferItem, so here the reported result
    // decides and TakeItem has no say.
    OnItemInteractived.Invoke(key);
    if (success) {
        if (m_np) {
            const std::string sound = NPManager::I()
                                          ->GetNPInfo(m_np->Key())
                                          .Sound.GetClickSound(Common::ConditionType::ItemKey, key);
            if (!sound.empty())
                if (auto* audio = Vix::VixAudioManager::I()) audio->Sound().PlayOneShot(sound, -1);
        }
        // Switched off after a success, so the target takes no further item until
        // SetInteractivable turns it on again.
        m_interactivable = false;
        ItemRepository::I()->RemoveItem(key);
    } else {
        if (UI::UIManager::IsAwakened() && !UI::UIManager::IsDestroyed())
            UI::UIManager::I()
                ->ShowText("Text/Outgame/Interact/Item/Failure", UI::LayerType::Lower, true, nullptr)
                .Forget();
        if (ItemObject* icon = item.get()) icon->OnEndDragOnNothingEvent.Invoke(icon);
    }
    // After a success the target is off, and OnHoverOver would return before reaching the effect,
    // so the glow has to be ended here.
    EffectHoverOver();
}

void ItemGlowEffect::OnHoverEnter() {
    Engine::SpriteRenderer* sprite = m_sprite.get();
    if (!sprite) return;
    // Saved at each enter, so a material changed between two hovers is the one restored. An enter
    // must be followed by a leave before the next enter, or the glow itself would be saved as the
    // normal material.
    m_normalMat = sprite->sharedMaterial();
    sprite->SetSharedMaterial(m_glowMat);
}

void ItemGlowEffect::OnHoverOver() {
    // May run twice for one drop, from the target and from the icon's hover list; the second run
    // sets the same material again.
    if (Engine::SpriteRenderer* sprite = m_sprite.get()) sprite->SetSharedMaterial(m_normalMat);
}

void ItemInteractivableBasic::Reflect(Engine::TypeBuilder<ItemInteractivableBasic>& t) {
    t.Field("Interactivable", &ItemInteractivableBasic::m_interactivable);
}

void ItemInteractivable::Reflect(Engine::TypeBuilder<ItemInteractivable>& t) {
    t.Base<ItemInteractivableBasic>();
    t.Field("AllowItems", &ItemInteractivable::AllowItems);
}

void ItemInteractivableWithNP::Reflect(Engine::TypeBuilder<ItemInteractivableWithNP>& t) {
    t.Base<ItemInteractivableBasic>();
    t.Field("AllowItems", &ItemInteractivableWithNP::AllowItems);
    t.Field("m_np", &ItemInteractivableWithNP::m_np);
}

void ItemGlowEffect::Reflect(Engine::TypeBuilder<ItemGlowEffect>& t) {
    // Materials are made in code (scene data cannot name them), so only the renderer is a field.
    t.Field("m_sprite", &ItemGlowEffect::m_sprite);
}

}  // namespace Tarn::Items
