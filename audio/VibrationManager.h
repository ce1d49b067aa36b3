#pragma once
// Plays haptic effects on the platforms that have haptics: the desktop players of macOS and
// Windows, iPhone and Android. Elsewhere (this build's Linux player) nothing plays.
#include "framework/Utilities/Singleton.h"

namespace Vix {

class VibrationBase;

class VibrationManager : public Basalt::Singleton<VibrationManager> {
public:
    // The start-up hook; there is nothing to prepare.
    void Init();
    void TriggerToPlatform(const VibrationBase* vibration);
    // Whether the running platform plays haptics.
    static bool PlatformSupported();

private:
    friend class Basalt::Singleton<VibrationManager>;
    VibrationManager() = default;
};

}  // namespace Vix
