#pragma once
// A dial item carrying one ISO value; selecting it raises ISOChangeEvent with it.
#include "game/Photography/PhysicalCamera/ScrollSnapTriggerBase.h"

namespace Tarn::PhotographySystem::PhysicalCamera {

class ISOChangeTrigger : public ScrollSnapTriggerBase {
public:
    int targetISO = 0;

    void Trigger() override;

    static void Reflect(Engine::TypeBuilder<ISOChangeTrigger>& t);
};

}  // namespace Tarn::PhotographySystem::PhysicalCamera
