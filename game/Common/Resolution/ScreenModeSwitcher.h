#pragma once
// Desktop window and resolution switching; start-up initialises it once after the view manager.
// Nothing to do on this platform.
#include <string_view>

#include "framework/Utilities/MonoSingleton.h"

namespace Tarn::Resolution {

class ScreenModeSwitcher : public Basalt::ComponentSingleton<ScreenModeSwitcher> {
public:
    std::string_view GetTypeName() const override { return "ScreenModeSwitcher"; }
    void Init() {}
};

}  // namespace Tarn::Resolution
