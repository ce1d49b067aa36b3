/*
 * Keeps one process-wide current culture, which starts as the invariant one and can be replaced.
 */
#include "framework/Types/CultureInfo.h"

#include "engine/loop/WorldReset.h"

namespace Basalt {

namespace {
CultureInfo& Current() {
    static CultureInfo current = CultureInfo::InvariantCulture();
    // A static initialiser runs once, so the callback that restores the invariant culture is
    // registered on first use only.
    [[maybe_unused]] static const bool reset =
        Engine::WorldReset::Register([] { current = CultureInfo::InvariantCulture(); });
    return current;
}
}  // namespace

const CultureInfo& CultureInfo::InvariantCulture() {
    static const CultureInfo invariant{};
    return invariant;
}

const CultureInfo& CultureInfo::CurrentCulture() {
    return Current();
}

void CultureInfo::SetCurrentCulture(CultureInfo culture) {
    Current() = std::move(culture);
}

}  // namespace Basalt
