#pragma once
// One action of a flow node. Minimal for now: the flow work adds its fields.
namespace Tarn::GameFlow {

class GameFlowAction {
public:
    virtual ~GameFlowAction() = default;
};

}  // namespace Tarn::GameFlow
