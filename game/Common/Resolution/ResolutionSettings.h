#pragma once
// Screen widths for the two desktop systems, from the resources folder at
// "Settings/ResolutionSettings" (a default instance when it is absent). Any other platform reads
// the widths as 0.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/reflection/Reflection.h"
#include "framework/Utilities/ScriptableSingleton.h"

namespace Tarn::Resolution {

class ResolutionSettings : public Basalt::ScriptableSingleton<ResolutionSettings> {
public:
    std::string_view GetTypeName() const override { return "ResolutionSettings"; }
    std::string AssetPath() const override { return "Settings/ResolutionSettings"; }

    int32_t manualScreenWidthWin = 0;
    int32_t manualScreenWidthOsx = 1920;
    int32_t windowedScreenWidthWin = 0;
    int32_t windowedScreenWidthOsx = 1280;

    // The width for the desktop system the game runs on; 0 elsewhere.
    int32_t manualScreenWidth() const;
    int32_t windowedScreenWidth() const;

    static void Reflect(Engine::TypeBuilder<ResolutionSettings>& t);
};

inline const Engine::AutoRegister<ResolutionSettings> kResolutionSettingsType;

}  // namespace Tarn::Resolution
