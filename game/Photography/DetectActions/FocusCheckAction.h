#pragma once
// Passes when the object at the screen centre lies on the focus plane within the controller settings'
// threshold, or nothing is there.
#include "game/Photography/DetectActions/PhotographyDetectActionBase.h"

namespace Tarn::PhotographySystem {

class FocusCheckAction : public PhotographyDetectActionBase {
public:
    static void Reflect(Engine::TypeBuilder<FocusCheckAction>& t);

protected:
    void OnExecute() override;
};

}  // namespace Tarn::PhotographySystem
