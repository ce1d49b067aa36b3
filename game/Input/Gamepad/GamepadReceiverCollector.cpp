/*
 * Keeps the receiver lists in step with the top of the back stack through two timed subscriptions.
 * The gather caches a component top with its receiver interface; the update rebuilds the lists
 * from that cache, or straight from a top that is no component, and collects the hint keys on the
 * way. The pointer, handle and kind lists run in parallel and change only through SetRecievers and
 * AddReciever. The overlay is refreshed only when the collected keys differ from the last ones.
 */
#include "game/Input/Gamepad/GamepadReceiverCollector.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeNameChain.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"
#include "game/Datatable/DatatableManager.h"
#include "game/Input/BackSystem/BackManager.h"
#include "game/Input/Gamepad/IGamepadInputReciever.h"
#include "game/Input/Gamepad/Settings/GamepadSetting.h"
#include "game/UI/CommonUI.h"
#include "game/UI/Gamepad/GamepadOverlayHandler.h"
#include "game/UI/UIManager.h"

namespace Tarn::Inputs {

using Engine::Rx::Unit;

GamepadReceiverCollector::GamepadReceiverCollector(Engine::MonoBehaviour* owner,
                                                   const GamepadSetting* setting) {
    if (setting)
        for (const auto& pair : setting->recieverPairs) {
            // A second row of one type is a settings mistake: the first row stays.
            if (m_overlayDisplayKeys.count(pair.recieverType)) {
                Engine::Debug::LogError("[GamepadReceiverCollector] a second receiver row for \"" +
                                        pair.recieverType + "\" is skipped");
                continue;
            }
            m_overlayDisplayKeys.emplace(pair.recieverType, pair.displayKeys);
        }
    // Merge needs one element type, so the timer's count and the new top both become Unit; the
    // gather reads the top itself when it runs.
    auto toUnit = [](int64_t) { return Unit{}; };
    auto topToUnit = [](IBackTarget*) { return Unit{}; };
    // Both callbacks hold a bare this, so the collector has to outlive the subscriptions that
    // AddTo ties to the owner.
    auto gather = [this](Unit) { GatherRecieversFromBackTarget(); };
    auto update = [this](int64_t) { UpdateRecieversCollection(); };
    Engine::Rx::Interval(kPeriod)
        .Select(toUnit)
        .Merge(BackManager::I()->onBackableChanged().Select(topToUnit))
        .Debounce(kPeriod)
        .DelayFrame(1)
        .Subscribe(gather)
        .AddTo(owner);
    Engine::Rx::Interval(kPeriod).Subscribe(update).AddTo(owner);
}

UI::GamepadOverlayHandler* GamepadReceiverCollector::overlayUI() const {
    if (UI::UIManager::IsDestroyed()) return nullptr;
    UI::CommonUI* common = UI::UIManager::I()->CommonUI();
    return common ? common->gameObject()->GetComponentInChildren<UI::GamepadOverlayHandler>(true) : nullptr;
}

void GamepadReceiverCollector::SetRecievers(IGamepadInputReciever* only) {
    // The swap keeps the outgoing handles and kinds for AddReciever to take back. Going from {A,
    // B} to {B}, the last lists hold A and B, and B is found at index 1 and reused without a cast.
    m_lastRecieverRefs.swap(m_recieverRefs);
    m_lastRecieverKinds.swap(m_recieverKinds);
    m_recievers.clear();
    m_recieverRefs.clear();
    m_recieverKinds.clear();
    if (only) AddReciever(only);
}

void GamepadReceiverCollector::AddReciever(IGamepadInputReciever* r) {
    // Both paths below add one entry to each of the three lists, so an index means the same
    // receiver in all of them.
    m_recievers.push_back(r);
    // The collection is worked out again every 0.1 s, mostly to the same receivers.
    // A handle that reads the receiver still is its own object's, alive.
    for (size_t i = 0; i < m_lastRecieverRefs.size(); ++i)
        if (m_lastRecieverRefs[i].Tracked() && m_lastRecieverRefs[i].get() == r) {
            m_recieverRefs.push_back(m_lastRecieverRefs[i]);
            m_recieverKinds.push_back(m_lastRecieverKinds[i]);
            return;
        }
    m_recieverRefs.emplace_back(r);
    m_recieverKinds.push_back(RecieverKinds::Of(r));
}

GamepadReceiverCollector::RecieverKinds GamepadReceiverCollector::RecieverKinds::Of(
    IGamepadInputReciever* r) {
    // The second cast starts from the first one's result, so completed is never set without
    // additional; Send relies on this when it returns early.
    auto* additional = dynamic_cast<IAdditionalButtonGamepadReciever*>(r);
    return {additional, additional ? dynamic_cast<ICompletedGamepadReciever*>(additional) : nullptr};
}

// An equal address does not prove the same top, since a new object can take a freed one's place,
// so the remembered life must be alive too. The result refers to m_top and changes with the next
// call.
const GamepadReceiverCollector::TopKinds& GamepadReceiverCollector::KindsOf(IBackTarget* top) {
    if (top && top == m_top.top)
        if (auto life = m_top.life.lock(); life && life->alive) return m_top;
    m_top = TopKinds{};
    m_top.top = top;
    if (!top) return m_top;
    m_top.component = dynamic_cast<Engine::MonoBehaviour*>(top);
    m_top.reciever = dynamic_cast<IGamepadInputReciever*>(top);
    if (auto* object = dynamic_cast<Engine::Object*>(top)) m_top.life = object->State();
    return m_top;
}

void GamepadReceiverCollector::GatherRecieversFromBackTarget() {
    const TopKinds& top = KindsOf(BackManager::I()->PeekRaw());
    if (top.component) {
        // Both caches are replaced together and keep the same length, because the update reads
        // them by one index. A component that is no receiver is cached with a null entry, which
        // the update skips.
        m_cachedPotentialRecieverObjects.clear();
        m_cachedPotentialRecieverObjects.emplace_back(top.component);
        m_cachedPotentialRecievers.assign(1, top.reciever);
    } else if (top.reciever) {
        SetRecievers(top.reciever);
    }
    // Run at once, so the new cache reaches the lists without waiting for the next timed update.
    UpdateRecieversCollection();
}

void GamepadReceiverCollector::UpdateRecieversCollection() {
    const TopKinds& top = KindsOf(BackManager::I()->PeekRaw());
    // Borrows the pooled vector to reuse its capacity; it still holds the previous run's keys and
    // must be cleared first.
    std::vector<std::string>& keys = m_keyPool;
    keys.clear();
    // The current top only chooses the branch here. The receivers come from the cache, which
    // follows a new component top at the next gather.
    if (top.component) {
        SetRecievers(nullptr);
        for (size_t i = 0; i < m_cachedPotentialRecieverObjects.size(); ++i) {
            Engine::MonoBehaviour* c = m_cachedPotentialRecieverObjects[i].get();
            // A disabled component is left out but stays cached, so it receives again at the first
            // update after it is enabled.
            if (!c || !c->isActiveAndEnabled()) continue;
            IGamepadInputReciever* r = m_cachedPotentialRecievers[i];
            if (!r) continue;
            AddReciever(r);
            CheckAndUpdateDisplayKeys(r, keys);
        }
    } else if (IGamepadInputReciever* r = top.reciever) {
        SetRecievers(r);
        CheckAndUpdateDisplayKeys(r, keys);
    } else {
        SetRecievers(nullptr);
    }
    // Order counts: {"a", "b"} against {"b", "a"} is a change and refreshes the overlay.
    if (m_overlayKeys != keys) {
        m_overlayKeys.assign(keys.begin(), keys.end());
        OnOverlayKeysChanged();
    }
}

// The receiver must not be null, since typeid throws on a dereferenced null pointer. For a live
// one it names the object's own class, not the interface.
void GamepadReceiverCollector::CheckAndUpdateDisplayKeys(IGamepadInputReciever* reciever,
                                                         std::vector<std::string>& keys) const {
    // The first of the type's names with keys gives them; the table does not change, so the
    // answer is kept per type.
    const std::type_index type(typeid(*reciever));
    auto known = m_keysOfType.find(type);
    if (known == m_keysOfType.end()) {
        const std::vector<DisplayKey>* found = nullptr;
        if (const std::vector<std::string>* names = Engine::TypeNameChains::Find(typeid(*reciever)))
            for (const std::string& name : *names) {
                auto it = m_overlayDisplayKeys.find(name);
                // An empty row does not end the search: if the first name's row has no keys and
                // the second's has two, those two are used.
                if (it != m_overlayDisplayKeys.end() && !it->second.empty()) {
                    // The pointer stays valid because the table is filled only in the constructor
                    // and std::map does not move its entries.
                    found = &it->second;
                    break;
                }
            }
        known = m_keysOfType.emplace(type, found).first;
    }
    if (!known->second) return;
    for (const DisplayKey& k : *known->second) {
        // Two receivers may share a key; it keeps the place of its first showing. Only shown keys
        // are in the list, so one held back by its flag can still come from a later row.
        if (std::find(keys.begin(), keys.end(), k.key) != keys.end()) continue;
        if (IsOverlayKeyConstrained(k)) continue;
        keys.push_back(k.key);
    }
}

// True hides the key. With flagValue true, a row whose BoolValue is false hides it and one whose
// BoolValue is true shows it. The answer is not kept, so a changed flag takes effect at the next
// update.
bool GamepadReceiverCollector::IsOverlayKeyConstrained(const DisplayKey& key) const {
    if (!key.constrainByDataTableFlag) return false;
    auto row = Datatable::DatatableManager::I()->GetValue(key.dataTableFlagKey);
    if (!row) {
        // Without a row there is nothing to compare with: the key stays hidden, reported once.
        if (m_reportedMissingRows.insert(key.key).second)
            Engine::Debug::LogWarning("[GamepadReceiverCollector] hint key \"" + key.key +
                                      "\" names no table row \"" + key.dataTableFlagKey + "\"; skipped");
        return true;
    }
    return row->BoolValue != key.flagValue;
}

void GamepadReceiverCollector::OnOverlayKeysChanged() {
    if (UI::GamepadOverlayHandler* overlay = overlayUI()) overlay->Refresh(m_overlayKeys);
}

}  // namespace Tarn::Inputs
