// The networked half of the version check: the fetch, the record, the dialogs and the store link.
#include <exception>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/Links.h"
#include "engine/core/Debug.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/JsonUtility.h"
#include "engine/remote/RemoteConfigService.h"
#include "game/Languages/LanguageManager.h"
#include "game/RemoteConfig/RemoteConfig_TARN.h"
#include "game/UI/Common/DialogUI.h"
#include "game/UI/UIManager.h"

namespace Tarn::RemoteConfig {

using Common::BuildEnvironment;

namespace {

// Without a language manager the key itself is returned, so the dialog still has some text.
std::string Text(const std::string& key) {
    auto* languages = Languages::LanguageManager::I();
    return languages ? languages->GetMessage(key) : key;
}

// Asks IsAwakened before calling I(), and returns null when there is no UI manager to ask.
UI::DialogUI* Dialog() {
    UI::UIManager* ui = UI::UIManager::IsAwakened() ? UI::UIManager::I() : nullptr;
    return ui ? ui->Dialog() : nullptr;
}

}  // namespace

void RemoteConfig_TARN::Connection() {
    if (m_checking) return;
    ConnectionAsync().Forget();
}

Engine::Task<void> RemoteConfig_TARN::ConnectionAsync() {
    m_checking = true;
    // The destructor lowers the flag on each way out: the early co_returns, the normal end and an
    // exception from Environment. If the flag stayed up, later Connection calls would return at
    // once.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{m_checking};

    BuildEnvironment environment = Environment();
    // Offline, a Test build gets the NoNetwork dialog, whose button starts the check again, and
    // other builds get EnterGame. This comes before the environment filter below, so Develop gets
    // a verdict here too.
    if (Engine::Application::internetReachability() == Engine::NetworkReachability::NotReachable) {
        VerifyResult =
            environment == BuildEnvironment::Test ? VerifyResult::NoNetwork : VerifyResult::EnterGame;
        FetchConfigsCompleted();
        co_return;
    }
    // Online, these builds stop without a fetch: VerifyResult keeps its earlier value and no
    // dialog appears.
    if (environment == BuildEnvironment::Develop || environment == BuildEnvironment::NoText) co_return;

    Engine::RemoteConfigService& service = Engine::RemoteConfigService::Current();
    try {
        // Initialization comes before the sign-in test. Without a connection both are skipped but
        // the fetch is still requested, and ApplyRemoteConfig sorts the response by its origin.
        if (service.CheckForInternetConnection()) {
            co_await service.InitializeAsync();
            if (!service.IsSignedIn()) co_await service.SignInAnonymouslyAsync();
        }
        // Every return home runs a check: one handler per service, or each would add a dialog.
        if (m_handlerOn != &service) {
            service.FetchCompleted.Add(
                Engine::Callback<const Engine::ConfigResponse&>::Bind<&RemoteConfig_TARN::ApplyRemoteConfig>(
                    this));
            // Set after Add, so an exception from Add leaves the handler to be registered by the
            // next check.
            m_handlerOn = &service;
        }
        // The handler is registered before the fetch so that it cannot miss the completion. The
        // verdict is made there, not here.
        co_await service.FetchConfigsAsync({}, {});
    } catch (const std::exception& e) {
        // A failed step ends the check with a log entry; no verdict is set and no dialog is shown
        // from here.
        Engine::Debug::LogError(std::string("[Remote Config] ") + e.what());
    }
}

// A verdict comes from freshly fetched values alone. Default and cached responses leave
// CurrentVersion and VerifyResult as they were, so an old record cannot force an update.
void RemoteConfig_TARN::ApplyRemoteConfig(const Engine::ConfigResponse& response) {
    switch (response.requestOrigin) {
        case Engine::ConfigOrigin::Default:
            Engine::Debug::Log("[Remote Config] No settings loaded this session; using default values.");
            return;
        case Engine::ConfigOrigin::Cached:
            Engine::Debug::Log(
                "[Remote Config] No settings loaded this session; using cached values from a previous "
                "session.");
            return;
        case Engine::ConfigOrigin::Remote:
            if (TryAndGetVersions(Engine::RemoteConfigService::Current())) {
                // The order is fixed: TryAndGetVersions fills CurrentVersion, GetVerifyResult
                // reads it, and FetchConfigsCompleted reads the stored verdict.
                VerifyResult = GetVerifyResult();
                FetchConfigsCompleted();
            }
            return;
    }
}

bool RemoteConfig_TARN::TryAndGetVersions(const Engine::RemoteConfigService& config) {
    // The environment's name is part of the key: one named Release gives
    // "Version_Release_Android".
    PlatformKey = "Version_" + Engine::EnumToString(Environment()) + "_Android";
    // The fallback "{}" is not empty, so it passes the test below and leads to a blank record,
    // with which checked builds enter the game.
    std::string text = config.GetString(PlatformKey, "{}");
    if (text.empty()) {
        Engine::Debug::Log("[Remote Config] 找不到" + PlatformKey);
        return false;
    }
    PlatformVersion record;
    // The size is tested before parsing: 16384 bytes are still read, 16385 are not.
    if (text.size() > kMaxRecordBytes) {
        Engine::Debug::LogWarning("[Remote Config] " + PlatformKey + " is " + std::to_string(text.size()) +
                                  " bytes, over the limit: read as an empty record.");
    } else {
        try {
            // Parsing writes straight into the record, so a failure could leave some fields
            // filled; both failure paths replace it with a blank one.
            if (!Engine::JsonUtility::FromJsonOverwrite(text, record)) record = PlatformVersion{};
        } catch (const std::exception& e) {
            Engine::Debug::LogWarning("[Remote Config] " + PlatformKey +
                                      " does not read as a version record (" + e.what() +
                                      "): read as an empty record.");
            record = PlatformVersion{};
        }
    }
    // Assigned once the record is settled, so CurrentVersion gets a fully read record or a blank
    // one.
    CurrentVersion = record;
    return true;
}

void RemoteConfig_TARN::FetchConfigsCompleted() {
    Engine::Debug::Log("[Remote Config] 驗證結果：" + Engine::EnumToString(VerifyResult));
    UI::DialogUI* dialog = Dialog();
    if (!dialog) return;
    // The dialog's callbacks run later, when this object may be gone, so they hold a Ref and test
    // it before use.
    Engine::Ref<RemoteConfig_TARN> self(this);
    auto openStore = [self] {
        if (self) self->OpenAppStore();
    };
    switch (VerifyResult) {
        case VerifyResult::NoNetwork:
            dialog->Confirm(
                Text(m_keyNoNetwork),
                [self] {
                    if (self) self->Connection();
                },
                false, true);
            break;
        case VerifyResult::ForcedUpdate:
            dialog->Confirm(Text(m_keyForcedUpdate), openStore, true, false);
            break;
        case VerifyResult::ReminderUpdate: {
            // Declining just hides the dialog, and the player can go on; the Ref covers a dialog
            // that is gone by then.
            Engine::Ref<UI::DialogUI> shown(dialog);
            dialog->ConfirmAndCancel(
                Text(m_keyReminderUpdate), openStore,
                [shown] {
                    if (shown) shown->Hidden();
                },
                false, true);
            break;
        }
        // EnterGame and Unknown need no dialog.
        default:
            break;
    }
}

void RemoteConfig_TARN::OpenAppStore() {
    if (!CurrentVersion || CurrentVersion->StoreUrl.empty()) return;
    const std::string& url = CurrentVersion->StoreUrl;
    // The log entry is written only when Open reports success.
    if (!Engine::Links::Open(url)) return;
    Engine::Debug::Log("Open URL: " + url);
}

}  // namespace Tarn::RemoteConfig
