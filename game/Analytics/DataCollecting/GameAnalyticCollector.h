#pragma once
// Turns each action into a design event of the game-analytics SDK: the id is the action (with
// ":" and the title when there is one) and the value the number sent.
#include "game/Analytics/DataCollecting/DataCollectorBase.h"

namespace Tarn::Analytics {

class GameAnalyticCollector : public DataCollectorBase {
public:
    void Init() override;
    // Only the first value is sent, and only when it is a number.
    Engine::Task<void> SendData(const std::string& actionName, const std::string& title,
                                const std::vector<std::string>& val) override;
    Engine::Task<void> SendData(const std::string& actionName, float val) override;
};

}  // namespace Tarn::Analytics
