/*
 * Measures the span between two engine times in seconds and formats the current time.
 */
#include "game/Utilities/TimeHelper.h"

namespace Tarn::TimeHelper {

double TotalSeconds(const Engine::DateTime& from, const Engine::DateTime& to) {
    return (to - from).TotalSeconds();
}

std::string Now() {
    return Engine::DateTime::Now().ToString("hh:mm:ss.ffff");
}

}  // namespace Tarn::TimeHelper
