#pragma once
// Resolves which transition a change of view plays: the default key, replaced by a view
// override, replaced by a flow override. Reads the branch's setting each time.
#include <string>

namespace Tarn {

class View;
class TransitionSetting;

class TransitionKeyHandler {
public:
    // The branch's transition setting; null when there is none.
    TransitionSetting* setting() const;
    // "" without a setting.
    std::string defaultTransitionKey() const;
    void TraceViewTransition(const View* from, const View* to, std::string& key) const;
    // A flow override from the flow's previous action to the current one, when both action types'
    // names contain the views' names.
    void TraceFlowTransitionCurrent(const View* from, const View* to, std::string& key) const;
    // A flow override from the current action to the next automatic one.
    void TraceFlowTransitionNext(std::string& key) const;
};

}  // namespace Tarn
