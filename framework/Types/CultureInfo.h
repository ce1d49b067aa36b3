#pragma once
// Number conventions of a culture, as far as the framework formats numbers: the group and
// decimal separators and the minus sign. The current culture is the invariant one unless set.
#include <string>

namespace Basalt {

struct CultureInfo {
    std::string name;
    std::string numberGroupSeparator = ",";
    std::string numberDecimalSeparator = ".";
    std::string negativeSign = "-";

    static const CultureInfo& InvariantCulture();
    static const CultureInfo& CurrentCulture();
    static void SetCurrentCulture(CultureInfo culture);
};

}  // namespace Basalt
