/*
 * Gives the detect checks their shared steps: exposing the graph parameters, reaching the camera
 * settings, and reporting verdicts and messages. A check reads its context through snapContext(),
 * may log, and calls SetResult last.
 */
#include "game/Photography/DetectActions/PhotographyDetectActionBase.h"

#include "engine/core/Debug.h"
#include "game/Controller/Camera/CameraController.h"
#include "game/Photography/PhotographySnapDebug.h"

namespace Tarn::PhotographySystem {

void PhotographyDetectActionBase::Reflect(Engine::TypeBuilder<PhotographyDetectActionBase>& t) {
    t.Base<Engine::NodeGraph::ActionTask>();
}

std::vector<std::pair<std::string, Engine::NodeGraph::BBParameterBase*>>
PhotographyDetectActionBase::Parameters() {
    return {{"context", &context}, {"isSuccess", &isSuccess}};
}

const Controllers::ControllerSetting& PhotographyDetectActionBase::controllerSetting() {
    return Controllers::CameraController::setting();
}

void PhotographyDetectActionBase::SetResult(bool result) {
    // The verdict is written before the node ends, so it is in place when transitions read it. The
    // true passed to EndAction says that the node ran, not that the check passed.
    isSuccess.SetValue(result);
    EndAction(true);
}

void PhotographyDetectActionBase::DebugLog(const std::string& msg) const {
    const PhotographyDetectContext c = snapContext();
    if (c.debugController)
        c.debugController->Log(msg);
    else
        Engine::Debug::Log(msg);
}

}  // namespace Tarn::PhotographySystem
