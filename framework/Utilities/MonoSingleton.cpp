/*
 * Upper-cases text for the singletons' trace lines.
 */
#include "framework/Utilities/MonoSingleton.h"

#include <cctype>

namespace Basalt::detail {
std::string ToUpper(std::string_view s) {
    std::string out(s);
    // toupper is undefined for most negative values, hence the unsigned cast.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}
}  // namespace Basalt::detail
