/*
 * Keeps one manager reachable through Instance and creates the rating dialog from its template.
 * Timed and direct requests both end in ShowPopup, so the same checks hold for either. The m_open
 * reference ties the manager to the dialog's view and decides whether a new one may be made.
 */
#include "services/RateMe/RateMeManager.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/async/WaitForSeconds.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/loop/WorldReset.h"
#include "engine/reflection/Registration.h"
#include "services/RateMe/RateMeView.h"

namespace Marquee::RateMeExperience {

namespace {
Engine::Ref<RateMeManager>& TheInstance() {
    static Engine::Ref<RateMeManager> instance;
    // A function-local static is initialised once, so the reset callback is registered on the
    // first call only, however often the instance is asked for.
    [[maybe_unused]] static const bool reset = Engine::WorldReset::Register([] { instance = {}; });
    return instance;
}
}  // namespace

RateMeManager* RateMeManager::Instance() {
    return TheInstance().get();
}

void RateMeManager::Awake() {
    TheInstance() = this;
    DontDestroyOnLoad(gameObject());
    // The wait is cut to whole seconds: 1.5 minutes gives 90, and 0.33 minutes gives 19 rather
    // than 19.8.
    if (_rateMeSettings && _rateMeSettings->ShowRateMeAfterMinutes > 0)
        StartCoroutine(ShowAfter(std::trunc(_rateMeSettings->ShowRateMeAfterMinutes * 60.0f)));
}

Engine::Routine RateMeManager::ShowAfter(float seconds) {
    co_await Engine::WaitForSeconds{seconds};
    ShowPopup();
}

void RateMeManager::ShowPopup() {
    if (m_open) {
        Engine::Debug::Log("[RateMe] a rating dialog is open already");
        return;
    }
    if (!_rateMeViewPrefab) {
        Engine::Debug::LogError("[RateMe] no rating dialog template");
        return;
    }
    Engine::GameObject* dialog = Engine::Instantiate(*_rateMeViewPrefab);
    if (!dialog) return;
    // If the template holds no RateMeView, m_open stays empty and the next request creates another
    // dialog.
    m_open = dialog->GetComponentInChildren<RateMeView>(true);
    Engine::Debug::Log("[RateMe] the rating dialog shows: " + dialog->name());
}

void Internal::RateMeSettings::Reflect(Engine::TypeBuilder<RateMeSettings>& t) {
    t.Base<Engine::ScriptableObject>();
    t.Field("IOSAppID", &RateMeSettings::IOSAppID);
    t.Field("GooglePlayBundleID", &RateMeSettings::GooglePlayBundleID);
    t.Field("ShowRateMeAfterMinutes", &RateMeSettings::ShowRateMeAfterMinutes);
}

void RateMeManager::Reflect(Engine::TypeBuilder<RateMeManager>& t) {
    t.Field("_rateMeSettings", &RateMeManager::_rateMeSettings);
    t.Field("_rateMeViewPrefab", &RateMeManager::_rateMeViewPrefab);
    t.Method("ShowPopup", &RateMeManager::ShowPopup);
}

namespace {
const Engine::RegisterComponent<RateMeManager> kRateMeManagerComponent;
}  // namespace

}  // namespace Marquee::RateMeExperience

template struct Engine::AutoRegister<Marquee::RateMeExperience::Internal::RateMeSettings>;
