#pragma once
// The one entry point of the game's analytics: sends named actions to the collectors the build
// environment switches on (the log collector first, then the game-analytics one), each action
// name at most once per device unless the caller says otherwise. The names already sent are kept
// in a persistent dictionary, so a restart does not send them again; with no collector on a
// once-only name is used up all the same.
#include <memory>
#include <string>
#include <vector>

#include "engine/reflection/TypeBuilder.h"
#include "framework/Utilities/MonoSingleton.h"
#include "game/Analytics/Systems/PersistentDictionary.h"

namespace Tarn::Common {
class BuildSetting;
}

namespace Tarn::Analytics {

class DataCollectorBase;
class IAnalyticData;

class TarnAnalyticsManager : public Basalt::MonoSingleton<TarnAnalyticsManager> {
public:
    static constexpr const char* kRecordKey = "TarnAnalyticsManager.m_analyticsRecord";

    void Awake() override;

    // Chooses the collectors from the game's build setting, initialises them and opens the
    // record.
    void Init();
    // The same with a given build setting (null: no collector).
    void Init(const Common::BuildSetting* buildSetting);

    // An action with a title and a JSON payload, once per action name.
    void Send(const std::string& actionName, const std::string& key, const IAnalyticData& data);
    // An action with a number; once per action name when saveSendRecord, else every time.
    void Send(const std::string& actionName, float val, bool saveSendRecord);

    // Appends a collector (tests, and a deployment that posts to a spreadsheet).
    void AddCollector(std::shared_ptr<DataCollectorBase> collector);
    const std::vector<std::shared_ptr<DataCollectorBase>>& ActiveCollectors() const {
        return m_activeCollectors;
    }
    PersistentDictionary<std::string, std::string>* Record() const { return m_analyticsRecord.get(); }

    static void Reflect(Engine::TypeBuilder<TarnAnalyticsManager>& t);

private:
    // True when the name is new (and records it).
    bool TakeOnce(const std::string& actionName);

    std::vector<std::shared_ptr<DataCollectorBase>> m_activeCollectors;
    std::unique_ptr<PersistentDictionary<std::string, std::string>> m_analyticsRecord;
};

}  // namespace Tarn::Analytics
