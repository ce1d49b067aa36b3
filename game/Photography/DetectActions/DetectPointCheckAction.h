#pragma once
// Passes when the framing test captured at least one point.
#include "game/Photography/DetectActions/PhotographyDetectActionBase.h"

namespace Tarn::PhotographySystem {

class DetectPointCheckAction : public PhotographyDetectActionBase {
public:
    static void Reflect(Engine::TypeBuilder<DetectPointCheckAction>& t);

protected:
    void OnExecute() override;
};

}  // namespace Tarn::PhotographySystem
