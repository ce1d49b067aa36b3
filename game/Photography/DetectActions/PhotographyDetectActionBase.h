#pragma once
// A check of the judgement graph: it reads the snapshot's context, decides, writes its verdict to
// `isSuccess` and ends. The node always ends as a success; the graph's transitions read the verdict.
#include <string>
#include <utility>
#include <vector>

#include "engine/nodegraph/ActionTask.h"
#include "engine/nodegraph/BBParameter.h"
#include "game/Photography/PhotographyDetectContext.h"

namespace Tarn::Controllers {
class ControllerSetting;
}

namespace Tarn::PhotographySystem {

class PhotographyDetectActionBase : public Engine::NodeGraph::ActionTask {
public:
    Engine::NodeGraph::BBParameter<PhotographyDetectContext> context;
    Engine::NodeGraph::BBParameter<bool> isSuccess;

    std::vector<std::pair<std::string, Engine::NodeGraph::BBParameterBase*>> Parameters() override;

    static void Reflect(Engine::TypeBuilder<PhotographyDetectActionBase>& t);

protected:
    PhotographyDetectContext snapContext() const { return context.value(); }
    static const Controllers::ControllerSetting& controllerSetting();

    void SetResult(bool result);
    void DebugLog(const std::string& msg) const;
};

}  // namespace Tarn::PhotographySystem
