/*
 * Reduces the framing results to one verdict, for which a single captured point is enough.
 */
#include "game/Photography/DetectActions/DetectPointCheckAction.h"

#include <algorithm>

namespace Tarn::PhotographySystem {

void DetectPointCheckAction::Reflect(Engine::TypeBuilder<DetectPointCheckAction>& t) {
    t.Base<PhotographyDetectActionBase>();
}

void DetectPointCheckAction::OnExecute() {
    // snapContext() returns a copy, so one local list supplies both begin() and end(); an empty
    // list fails.
    const auto results = snapContext().detectResults;
    SetResult(
        std::any_of(results.begin(), results.end(), [](const NPDetectResult& r) { return r.isSuccess; }));
}

}  // namespace Tarn::PhotographySystem
