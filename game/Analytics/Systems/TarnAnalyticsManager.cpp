/*
 * Sends named actions to a list of collectors and keeps a persistent record of the names already
 * used. Awake leads to Init, which picks the collectors from the build setting and opens the
 * record. Both Send overloads share that record, so a name used up through one is refused by the
 * other when it asks for once-only sending.
 */
#include "game/Analytics/Systems/TarnAnalyticsManager.h"

#include <exception>

#include "engine/core/Debug.h"
#include "engine/reflection/Registration.h"
#include "game/Analytics/DataCollecting/DummyCollector.h"
#include "game/Analytics/DataCollecting/GameAnalyticCollector.h"
#include "game/Analytics/Systems/IAnalyticData.h"
#include "game/Common/Configs/BuildSetting.h"
#include "game/Settings/DebuggerSetting.h"
#include "game/Settings/GameSetting.h"
#include "game/Settings/SettingManager.h"

namespace Tarn::Analytics {

namespace {
const Engine::RegisterComponent<TarnAnalyticsManager> kTarnAnalyticsManagerComponent;

// A collector's fault stays with the collector: the sender goes on.
template <class F>
void Guarded(F&& send) {
    // Covers the call that starts the send as well as Forget. One collector throwing a
    // std::exception is logged and the loop goes on to the next; anything else thrown passes
    // through.
    try {
        send().Forget();
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("[Analytics] a collector failed: ") + e.what());
    }
}
}  // namespace

void TarnAnalyticsManager::Awake() {
    MonoSingleton<TarnAnalyticsManager>::Awake();
    // A duplicate stops here, so it does not open a second record under the same store key.
    if (IsDuplicate()) return;
    Init();
}

void TarnAnalyticsManager::Init() {
    const Common::BuildSetting* build = nullptr;
    // Any missing link in this chain leaves build null, which means no collectors but still an
    // open record.
    if (Settings::SettingManager* settings = Settings::SettingManager::I())
        if (Settings::GameSetting* game = settings->Game())
            if (game->Debugger) build = game->Debugger->BuildSetting.get();
    Init(build);
}

void TarnAnalyticsManager::Init(const Common::BuildSetting* buildSetting) {
    using Common::EnvironmentActiveType;
    // Also drops collectors appended with AddCollector, which have to be added again after an
    // Init.
    m_activeCollectors.clear();
    if (buildSetting && buildSetting->GetCurrentConfig(EnvironmentActiveType::DummyCollector))
        m_activeCollectors.push_back(std::make_shared<DummyCollector>());
    if (buildSetting && buildSetting->GetCurrentConfig(EnvironmentActiveType::GameAnalyticCollector))
        m_activeCollectors.push_back(std::make_shared<GameAnalyticCollector>());
    for (const auto& collector : m_activeCollectors) collector->Init();
    // Opened again from the store: what the old one holds is written first.
    if (m_analyticsRecord) m_analyticsRecord->Flush();
    // The old record goes before the new one is built, so two dictionaries never watch and write
    // the same key together. The new one loads the text just flushed.
    m_analyticsRecord.reset();
    m_analyticsRecord = std::make_unique<PersistentDictionary<std::string, std::string>>(kRecordKey);
}

void TarnAnalyticsManager::AddCollector(std::shared_ptr<DataCollectorBase> collector) {
    if (!collector) return;
    collector->Init();
    m_activeCollectors.push_back(std::move(collector));
}

bool TarnAnalyticsManager::TakeOnce(const std::string& actionName) {
    // Before Init there is no record, so each name passes and none is remembered.
    if (!m_analyticsRecord) return true;
    auto& record = m_analyticsRecord->Dict();
    if (record.ContainsKey(actionName)) return false;
    // The name is spent before any collector runs, so a failed send is not tried again. The frame
    // check stores it later.
    record.Set(actionName, actionName);
    return true;
}

void TarnAnalyticsManager::Send(const std::string& actionName, const std::string& key,
                                const IAnalyticData& data) {
    // Tested first, so a repeated action does not even build its JSON.
    if (!TakeOnce(actionName)) return;
    const std::vector<std::string> values = {data.GetDataJson()};
    for (const auto& collector : m_activeCollectors)
        Guarded([&] { return collector->SendData(actionName, key, values); });
}

void TarnAnalyticsManager::Send(const std::string& actionName, float val, bool saveSendRecord) {
    // With saveSendRecord false the record is neither asked nor changed: the value goes out even
    // if the name was used before, and a later once-only send of that name can still pass.
    if (saveSendRecord && !TakeOnce(actionName)) return;
    for (const auto& collector : m_activeCollectors)
        Guarded([&] { return collector->SendData(actionName, val); });
}

void TarnAnalyticsManager::Reflect(Engine::TypeBuilder<TarnAnalyticsManager>&) {}

}  // namespace Tarn::Analytics
