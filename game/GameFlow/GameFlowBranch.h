#pragma once
// The in-memory flow record of one branch and build environment, with the two operations that
// read it from and write it to the save store. Created and kept by the save store; the flow
// engine advances the same record object.
#include <functional>
#include <memory>

#include "game/Common/Chapters/Chapter.h"
#include "game/Common/Datas/FlowData.h"

namespace Tarn::GameFlow {

class GameFlowBranch {
public:
    using GetFlowDataAction = std::function<std::shared_ptr<Common::FlowData>()>;
    using SetFlowDataAction = std::function<void(const std::shared_ptr<Common::FlowData>&)>;

    // Keeps both operations and reads the record once through the first.
    GameFlowBranch(GetFlowDataAction get, SetFlowDataAction set);

    std::shared_ptr<Common::FlowData> FlowData;
    GetFlowDataAction GetFlowDataEvent;
    SetFlowDataAction SetFlowDataEvent;

    // The stored record when writing is on (null without a reader), else a new first-node record.
    std::shared_ptr<Common::FlowData> GetFlowData(bool isWriteToFile) const;
    // Takes the record afresh and writes it straight back, so the stored key exists from then on.
    void Init(bool isWriteToFile);
    void SetFlowData(std::shared_ptr<Common::FlowData> data, bool isNeedToRecord);
    // Throws Engine::NullReferenceException while there is no record.
    Common::Chapter Chapter() const;
};

}  // namespace Tarn::GameFlow
