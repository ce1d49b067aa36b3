#pragma once
// A dial item carrying one FStop value; selecting it raises FStopChangeEvent with it.
#include "game/Photography/PhysicalCamera/ScrollSnapTriggerBase.h"

namespace Tarn::PhotographySystem::PhysicalCamera {

class FStopChangeTrigger : public ScrollSnapTriggerBase {
public:
    float targetFStop = 0;

    void Trigger() override;

    static void Reflect(Engine::TypeBuilder<FStopChangeTrigger>& t);
};

}  // namespace Tarn::PhotographySystem::PhysicalCamera
