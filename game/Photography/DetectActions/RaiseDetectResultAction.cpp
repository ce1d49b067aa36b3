/*
 * Collects the captured handlers without duplicates and hands them, with the configured result
 * type, to the listeners of the owning state machine. Unlike the checks, it calls neither
 * SetResult nor EndAction, so its outcome travels only through the event.
 */
#include "game/Photography/DetectActions/RaiseDetectResultAction.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/reflection/EnumInfo.h"
#include "game/NPs/NPHandlerBase.h"
#include "game/Photography/PhotographyDetectFSM.h"

namespace Tarn::PhotographySystem {

void RaiseDetectResultAction::Reflect(Engine::TypeBuilder<RaiseDetectResultAction>& t) {
    t.Base<PhotographyDetectActionBase>();
    t.Field("resultHandle", &RaiseDetectResultAction::resultHandle);
}

std::string RaiseDetectResultAction::info() const {
    return "Raise " + Engine::EnumToString(resultHandle);
}

void RaiseDetectResultAction::OnExecute() {
    auto* fsm = dynamic_cast<PhotographyDetectFSM*>(owner());
    if (!fsm) {
        Engine::Debug::LogError("Owner is not PhotographyDetectFSM");
        return;
    }
    std::vector<Engine::Ref<NPHandlerBase>> captured;
    // The loop binds to a member of the returned copy, which keeps that copy alive until the loop
    // ends. Results A captured, B missed, A captured, C captured give the list A, C.
    for (const NPDetectResult& r : snapContext().detectResults) {
        if (!r.isSuccess || !r.npHandler) continue;
        // Framing gives at most one capture per point; keep it so whatever the list holds.
        if (std::find(captured.begin(), captured.end(), r.npHandler) == captured.end())
            captured.push_back(r.npHandler);
    }
    DetectResult result;
    result.resultType = resultHandle;
    // The list is set even when nothing was captured, so listeners then get an empty list rather
    // than nullopt.
    result.successNPs = std::move(captured);
    fsm->OnResultReached.Invoke(result);
}

}  // namespace Tarn::PhotographySystem
