#pragma once
// The settings the logger starts with: everything enabled, white, size 13. Every IsEnabled
// says on the engine log that no real settings were installed.
#include <vector>

#include "framework/Logger/ILoggerSettings.h"

namespace Basalt {

class EmptyLoggerSettings : public ILoggerSettings {
public:
    bool IsEnabled(int filter) override;
    std::string GetColorHex(int filter) override;
    int GetFontSize() override;
    void SetFilterContext(const std::vector<int>& filters);
};

}  // namespace Basalt
