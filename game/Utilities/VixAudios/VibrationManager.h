#pragma once
// The haptics manager. Its start-up hook has nothing to prepare; the audio keys carry their own
// vibrations.
#include "framework/Utilities/Singleton.h"

namespace Tarn::Utilities {

class VibrationManager : public Basalt::Singleton<VibrationManager> {
public:
    void Init();

private:
    friend class Basalt::Singleton<VibrationManager>;
    VibrationManager() = default;
};

}  // namespace Tarn::Utilities
