#pragma once
#include <string>

namespace Basalt {

// What the logger prints, in which colour and at which size.
class ILoggerSettings {
public:
    virtual ~ILoggerSettings() = default;
    virtual bool IsEnabled(int filter) = 0;
    virtual std::string GetColorHex(int filter) = 0;
    virtual int GetFontSize() = 0;
};

}  // namespace Basalt
