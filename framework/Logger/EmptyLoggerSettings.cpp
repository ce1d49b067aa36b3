#include "framework/Logger/EmptyLoggerSettings.h"

#include "engine/core/Debug.h"

namespace Basalt {

bool EmptyLoggerSettings::IsEnabled(int) {
    Engine::Debug::LogWarning("Debug Setting Not implemented, Default setting using.");
    return true;
}

std::string EmptyLoggerSettings::GetColorHex(int) {
    return "FFFFFFFF";
}

int EmptyLoggerSettings::GetFontSize() {
    return 13;
}

void EmptyLoggerSettings::SetFilterContext(const std::vector<int>&) {}

}  // namespace Basalt
