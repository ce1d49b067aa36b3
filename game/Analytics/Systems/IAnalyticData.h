#pragma once
// A payload of an analytic action, as JSON text.
#include <string>

namespace Tarn::Analytics {

class IAnalyticData {
public:
    virtual ~IAnalyticData() = default;
    virtual std::string GetDataJson() const = 0;
};

}  // namespace Tarn::Analytics
