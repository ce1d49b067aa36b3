#pragma once
// Ends a judgement: raises the result of its type on the owning PhotographyDetectFSM, with the
// captured points in framing order. It stays running; the next judgement restarts the graph.
#include <string>

#include "game/Photography/DetectActions/PhotographyDetectActionBase.h"
#include "game/Photography/ResultType.h"

namespace Tarn::PhotographySystem {

class RaiseDetectResultAction : public PhotographyDetectActionBase {
public:
    ResultType resultHandle = ResultType::Unknown;

    // "Raise NP_Contains"
    std::string info() const override;

    static void Reflect(Engine::TypeBuilder<RaiseDetectResultAction>& t);

protected:
    void OnExecute() override;
};

}  // namespace Tarn::PhotographySystem
