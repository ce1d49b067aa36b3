#pragma once
// Passes when any photographable point came out of the framing test, captured or not; otherwise the shot is
// scenery.
#include "game/Photography/DetectActions/PhotographyDetectActionBase.h"

namespace Tarn::PhotographySystem {

class NPsCheckAction : public PhotographyDetectActionBase {
public:
    static void Reflect(Engine::TypeBuilder<NPsCheckAction>& t);

protected:
    void OnExecute() override;
};

}  // namespace Tarn::PhotographySystem
