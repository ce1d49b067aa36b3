/*
 * Tells a shot of points from scenery by whether the result list has entries, so a list of failed
 * captures alone still passes.
 */
#include "game/Photography/DetectActions/NPsCheckAction.h"

namespace Tarn::PhotographySystem {

void NPsCheckAction::Reflect(Engine::TypeBuilder<NPsCheckAction>& t) {
    t.Base<PhotographyDetectActionBase>();
}

void NPsCheckAction::OnExecute() {
    const bool any = !snapContext().detectResults.empty();
    if (!any) DebugLog("沒有任何物件在判定區內，拍風景");
    SetResult(any);
}

}  // namespace Tarn::PhotographySystem
