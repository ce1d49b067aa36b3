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
    auto toUnit = [](int64_t) { return Unit{}; };
    auto topToUnit = [](IBackTarget*) { return Unit{}; };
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
    m_recievers.clear();
    m_recieverRefs.clear();
    if (only) AddReciever(only);
}

void GamepadReceiverCollector::AddReciever(IGamepadInputReciever* r) {
    m_recievers.push_back(r);
    m_recieverRefs.emplace_back(r);
}

void GamepadReceiverCollector::GatherRecieversFromBackTarget() {
    IBackTarget* top = BackManager::I()->PeekRaw();
    if (auto* component = dynamic_cast<Engine::MonoBehaviour*>(top)) {
        m_cachedPotentialRecieverObjects.clear();
        m_cachedPotentialRecieverObjects.emplace_back(component);
    } else if (auto* r = dynamic_cast<IGamepadInputReciever*>(top)) {
        SetRecievers(r);
    }
    UpdateRecieversCollection();
}

void GamepadReceiverCollector::UpdateRecieversCollection() {
    IBackTarget* top = BackManager::I()->PeekRaw();
    std::vector<std::string>& keys = m_keyPool;
    keys.clear();
    if (dynamic_cast<Engine::MonoBehaviour*>(top)) {
        SetRecievers(nullptr);
        for (const auto& cached : m_cachedPotentialRecieverObjects) {
            Engine::MonoBehaviour* c = cached.get();
            if (!c || !c->isActiveAndEnabled()) continue;
            auto* r = dynamic_cast<IGamepadInputReciever*>(c);
            if (!r) continue;
            AddReciever(r);
            CheckAndUpdateDisplayKeys(r, keys);
        }
    } else if (auto* r = dynamic_cast<IGamepadInputReciever*>(top)) {
        SetRecievers(r);
        CheckAndUpdateDisplayKeys(r, keys);
    } else {
        SetRecievers(nullptr);
    }
    if (m_overlayKeys != keys) {
        m_overlayKeys.assign(keys.begin(), keys.end());
        OnOverlayKeysChanged();
    }
}

void GamepadReceiverCollector::CheckAndUpdateDisplayKeys(IGamepadInputReciever* reciever,
                                                         std::vector<std::string>& keys) const {
    const std::vector<std::string>* types = Engine::TypeNameChains::Of(*reciever);
    if (!types) return;
    for (const std::string& type : *types) {
        auto it = m_overlayDisplayKeys.find(type);
        if (it == m_overlayDisplayKeys.end()) continue;
        for (const DisplayKey& k : it->second) {
            if (std::find(keys.begin(), keys.end(), k.key) != keys.end()) continue;
            if (IsOverlayKeyConstrained(k)) continue;
            keys.push_back(k.key);
        }
        if (!it->second.empty()) return;
    }
}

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
