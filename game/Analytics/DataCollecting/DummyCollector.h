#pragma once
// The log collector: every action becomes an "[Analytics] ..." line in the log and the in-memory
// log report.
#include "game/Analytics/DataCollecting/DataCollectorBase.h"

namespace Tarn::Analytics {

class DummyCollector : public DataCollectorBase {
public:
    void Init() override {}
    Engine::Task<void> SendData(const std::string& actionName, const std::string& title,
                                const std::vector<std::string>& val) override;
    Engine::Task<void> SendData(const std::string& actionName, float val) override;
};

}  // namespace Tarn::Analytics
