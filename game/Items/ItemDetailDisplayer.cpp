/*
 * Runs a queue of card requests, loading the card prefab anew for each one. A request goes from
 * the queue into the load callback, which builds the card and hooks its exit to OnCardFinished,
 * and that starts the next request. m_isPerforminig is held from before the load until the card is
 * finished, so at most one request is in progress.
 */
#include "game/Items/ItemDetailDisplayer.h"

#include "engine/assets/Addressables.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/reflection/Registration.h"
#include "framework/Extensions/ObjectExtension.h"
#include "game/UI/Ingame/IngameUI_Lower.h"
#include "game/UI/UIManager.h"

namespace Tarn::Items {

namespace {

// Cards go under the lower in-game part; a displayer used without the in-game UI (tools,
// tests) keeps them under itself.
Engine::GameObject* CardParent(Engine::GameObject* fallback) {
    // The UI can be awake without a lower part; the fallback serves then too.
    if (UI::UIManager::IsAwakened() && !UI::UIManager::IsDestroyed())
        if (UI::IngameUI_Lower* lower = UI::UIManager::I()->Ingame_Lower()) return lower->gameObject();
    return fallback;
}

}  // namespace

void ItemDetailDisplayer::Display(const std::string& itemKey, std::function<void()> fnFinished,
                                  ItemDetailObject::Actions exitActions) {
    m_queue.push_back(
        {itemKey, std::move(exitActions), ItemDetailObject::ExitType::ToStorage, std::move(fnFinished)});
    DisplayNextAddItem();
}

// Shares the queue with Display, so it also waits its turn, but carries no exit actions and no
// finished callback.
void ItemDetailDisplayer::FadeOnlyDisplay(const std::string& itemKey) {
    m_queue.push_back({itemKey, nullptr, ItemDetailObject::ExitType::Fade, nullptr});
    DisplayNextAddItem();
}

void ItemDetailDisplayer::DisplayNextAddItem() {
    // A card on screen: the new one waits its turn (and nothing is reported finished yet).
    if (m_isPerforminig) return;
    // Both request methods queue before calling here, so for them an empty queue is met only after
    // a card has finished.
    if (m_queue.empty()) {
        if (OnPerformItemToStorageFinished) OnPerformItemToStorageFinished();
        return;
    }
    // Set before the load starts, so a request made while the prefab is loading queues up instead
    // of starting a second card.
    m_isPerforminig = true;
    Info info = std::move(m_queue.front());
    m_queue.pop_front();
    // The load can complete after this component is destroyed; the Ref then reads null and the
    // callback only releases its handle.
    Engine::Ref<ItemDetailDisplayer> self(this);
    auto handle = Engine::Addressables::LoadAssetAsync<Engine::Prefab>(m_detailPrefabKey);
    handle.Completed([self, info = std::move(info)](const Engine::AsyncOperationHandle<Engine::Prefab>& h) {
        std::shared_ptr<Engine::Prefab> prefab =
            h.Status() == Engine::AsyncOperationStatus::Succeeded ? h.Result() : nullptr;
        ItemDetailDisplayer* displayer = self.get();
        if (!displayer) {
            Engine::Addressables::Release(h);
            return;
        }
        Engine::GameObject* instance =
            prefab ? ObjectExtension::AddChild(CardParent(displayer->gameObject()), *prefab) : nullptr;
        ItemDetailObject* card = instance ? instance->GetComponent<ItemDetailObject>() : nullptr;
        if (!card) {
            // No card can show: this request ends here, the queue goes on.
            Engine::Debug::LogError("[ItemDetailDisplayer] no item card at \"" +
                                    displayer->m_detailPrefabKey + "\"");
            if (instance) Engine::Object::Destroy(instance);
            Engine::Addressables::Release(h);
            // Goes through the normal finish, so the requester's callback still runs and its flow
            // does not hang on a missing prefab.
            displayer->OnCardFinished(info.Finished);
            return;
        }
        card->SetData(info.Key);
        card->SetExitType(info.ExitType);
        card->SetExitActions(info.ExitActions);
        displayer->m_current = Engine::Ref<ItemDetailObject>(card);
        card->Display(ItemDetailObject::PerformType::Popup);
        card->OnPerformExitFinished = [self, finished = info.Finished] {
            if (ItemDetailDisplayer* d = self.get()) d->OnCardFinished(finished);
        };
        Engine::Addressables::Release(h);
    });
}

// The busy flag drops before the callback runs, so the callback may itself request a card. If B is
// waiting and A's callback asks for C, C queues behind B and B starts at once; the last call here
// then finds the flag set and returns.
void ItemDetailDisplayer::OnCardFinished(std::function<void()> fnFinished) {
    m_isPerforminig = false;
    m_current = {};
    if (fnFinished) fnFinished();
    DisplayNextAddItem();
}

void ItemDetailDisplayer::Reflect(Engine::TypeBuilder<ItemDetailDisplayer>& t) {
    t.Field("m_detailPrefabKey", &ItemDetailDisplayer::m_detailPrefabKey);
}

namespace {
// Constructing these constants does the registering; nothing else in the file refers to them.
const Engine::RegisterComponent<ItemDetailDisplayer> kItemDetailDisplayerComponent;
const Engine::RegisterComponent<ItemDetailObject> kItemDetailObjectComponent;
}  // namespace

}  // namespace Tarn::Items
