#pragma once
// Where analytic actions go. The manager starts each send and does not wait for it; a collector
// reports its own failures in the log and never throws into the sender.
#include <string>
#include <vector>

#include "engine/async/Task.h"

namespace Tarn::Analytics {

class DataCollectorBase {
public:
    virtual ~DataCollectorBase() = default;
    virtual void Init() = 0;
    virtual Engine::Task<void> SendData(const std::string& actionName, const std::string& title,
                                        const std::vector<std::string>& val) = 0;
    virtual Engine::Task<void> SendData(const std::string& actionName, float val) = 0;
};

// A float as the shortest text that reads back as the same number, with a point whatever the
// device's language ("12.5"); and back, nothing for text that is not wholly a number.
std::string FloatText(float value);
bool TryParseFloat(const std::string& text, float& value);

}  // namespace Tarn::Analytics
