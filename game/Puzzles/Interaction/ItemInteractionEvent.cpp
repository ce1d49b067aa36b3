/*
 * Answers a drop target's accept and refuse callbacks with scene events, for two kinds of owner.
 * ItemInteractionEvent is a component that finds its target on its own object in Awake.
 * PuzzleInteractivableAction is a plain object whose target is set as data and which subscribes
 * when CurrentPuzzle is called. Where either takes the item, it does so before invoking the accept
 * event, so the event's handlers run after TakeItem.
 */
#include "game/Puzzles/Interaction/ItemInteractionEvent.h"

#include "audio/VixAudioManager.h"
#include "engine/core/Debug.h"
#include "engine/reflection/Registration.h"
#include "game/Common/GameEvent/ActionEvent.h"
#include "game/Items/ItemInteractivable.h"
#include "game/Puzzles/Interaction/PuzzleInteractivableAction.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::Puzzles {

void ItemInteractionEvent::Awake() {
    m_itemInteractable = GetComponent<Items::ItemInteractivableBasic>();
    // Without a drop target on the object nothing is subscribed and the component stays idle.
    if (Items::ItemInteractivableBasic* target = m_itemInteractable.get()) {
        target->OnItemInteractived.Add(
            Engine::Callback<const std::string&>::Bind<&ItemInteractionEvent::OnCollected>(this));
        target->OnItemInteractiveFailed.Add(
            Engine::Callback<const std::string&>::Bind<&ItemInteractionEvent::OnFailed>(this));
    }
}

void ItemInteractionEvent::OnCollected(const std::string& key) {
    // The scene's handlers use the item; with none, nothing here does.
    if (ItemCollected.ListenerCount() + ItemCollected.GetPersistentEventCount() > 0)
        if (Items::ItemInteractivableBasic* target = m_itemInteractable.get()) target->TakeItem();
    ItemCollected.Invoke(key);
}

// The key is not used: every refused item gives the same line, sent as a domain event.
void ItemInteractionEvent::OnFailed(const std::string&) {
    Utilities::DomainEvents::Raise(std::make_shared<Common::ActionEvent>(
        Common::ActionType::OS_Lower, Common::ActionState::Start, ItemFailedOS));
}

void ItemInteractionEvent::Reflect(Engine::TypeBuilder<ItemInteractionEvent>& t) {
    t.Field("ItemCollected", &ItemInteractionEvent::ItemCollected);
    t.Field("ItemFailedOS", &ItemInteractionEvent::ItemFailedOS);
}

PuzzleInteractivableAction::~PuzzleInteractivableAction() = default;

void PuzzleInteractivableAction::CurrentPuzzle() {
    Items::ItemInteractivable* target = m_itemInteractivable.get();
    if (!target) return;
    // The handler is virtual, so a derived class's override is the one that runs.
    target->OnItemInteractived.Add(
        Engine::Callback<const std::string&>::Bind<&PuzzleInteractivableAction::HandleItemInteractived>(
            this));
    target->OnItemInteractiveFailed.Add(
        Engine::Callback<const std::string&>::Bind<&PuzzleInteractivableAction::HandleItemInteractiveFailed>(
            this));
}

void PuzzleInteractivableAction::HandleItemInteractived(const std::string& itemKey) {
    // An empty key stops here: no item is taken, no sound played and no event invoked.
    if (itemKey.empty()) return;
    // The item is taken even if onItemInteracted has no listeners, unlike in
    // ItemInteractionEvent::OnCollected.
    if (Items::ItemInteractivable* target = m_itemInteractivable.get()) target->TakeItem();
    Engine::Debug::Log("Item interactvied: " + itemKey);
    if (!m_itemInteractivedSound.empty())
        if (auto* audio = Vix::VixAudioManager::I())
            audio->Sound().PlayOneShot(m_itemInteractivedSound, -1);
    onItemInteracted.Invoke();
}

void PuzzleInteractivableAction::HandleItemInteractiveFailed(const std::string&) {
    onItemInteractedFailed.Invoke();
}

void PuzzleInteractivableAction::Reflect(Engine::TypeBuilder<PuzzleInteractivableAction>& t) {
    t.Field("m_itemInteractivable", &PuzzleInteractivableAction::m_itemInteractivable);
    t.Field("onItemInteracted", &PuzzleInteractivableAction::onItemInteracted);
    t.Field("onItemInteractedFailed", &PuzzleInteractivableAction::onItemInteractedFailed);
    t.Field("m_itemInteractivedSound", &PuzzleInteractivableAction::m_itemInteractivedSound);
}

namespace {
// PuzzleInteractivableAction is not a component, so it has reflection but no registration here.
const Engine::RegisterComponent<ItemInteractionEvent> kItemInteractionEventComponent;
}  // namespace

}  // namespace Tarn::Puzzles
