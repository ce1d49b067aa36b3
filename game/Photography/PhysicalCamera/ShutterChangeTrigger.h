#pragma once
// A dial item carrying one Shutter value; selecting it raises ShutterChangeEvent with it.
#include "game/Photography/PhysicalCamera/ScrollSnapTriggerBase.h"

namespace Tarn::PhotographySystem::PhysicalCamera {

class ShutterChangeTrigger : public ScrollSnapTriggerBase {
public:
    float targetShutterSpeed = 0;

    void Trigger() override;

    static void Reflect(Engine::TypeBuilder<ShutterChangeTrigger>& t);
};

}  // namespace Tarn::PhotographySystem::PhysicalCamera
