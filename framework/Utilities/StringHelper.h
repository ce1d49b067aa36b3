#pragma once
#include <string>

namespace Basalt {

class StringHelper {
public:
    StringHelper() = default;
    // "mm:ss": whole minutes and the whole seconds left over, each at least two digits.
    static std::string GetMinuteSecondTime(float time);
};

}  // namespace Basalt
