#pragma once
// Runs the judgement graph of a snapshot. GetDetectResult writes the context into the blackboard
// variable named bbContextName, restarts the graph and answers with the first result a
// RaiseDetectResultAction reaches. A graph path that ends without one is a content fault: it is
// logged and the judgement ends as DetectResult.None, so the shutter never waits for good.
#include <optional>
#include <string>

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/events/ListenerList.h"
#include "engine/nodegraph/GraphOwner.h"
#include "game/Photography/DetectResult.h"
#include "game/Photography/PhotographyDetectContext.h"

namespace Tarn::PhotographySystem {

class PhotographyDetectFSM : public Engine::NodeGraph::GraphOwner {
public:
    PhotographyDetectFSM();

    std::string bbContextName = "context";
    Engine::ListenerList<const DetectResult&> OnResultReached;

    // Throws "Blackboard doesn't contain <bbContextName>" when the graph declares no such variable.
    Engine::Task<DetectResult> GetDetectResult(PhotographyDetectContext context);

    void Awake() override;
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<PhotographyDetectFSM>& t);

protected:
    void OnGraphStarting() override;

private:
    void OnResult(const DetectResult& result);
    void OnGraphFinished();
    void Answer(const DetectResult& result);

    std::optional<PhotographyDetectContext> m_pendingContext;
    std::optional<Engine::TaskCompletionSource<DetectResult>> m_pending;
};

}  // namespace Tarn::PhotographySystem
