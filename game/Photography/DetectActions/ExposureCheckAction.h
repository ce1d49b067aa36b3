#pragma once
// Passes when the post exposure the camera applies lies within the controller settings' range (both ends
// allowed).
#include "game/Photography/DetectActions/PhotographyDetectActionBase.h"

namespace Tarn::PhotographySystem {

class ExposureCheckAction : public PhotographyDetectActionBase {
public:
    static void Reflect(Engine::TypeBuilder<ExposureCheckAction>& t);

protected:
    void OnExecute() override;
};

}  // namespace Tarn::PhotographySystem
