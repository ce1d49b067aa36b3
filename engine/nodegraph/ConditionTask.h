#pragma once
// A condition node of a node graph: the graph enables it while its branch is live and checks it
// every frame. YieldReturn makes the check answer a value until the next frame's routine phase
// (one frame), whatever OnCheck says.
#include <string>

#include "engine/core/Object.h"

namespace Engine::NodeGraph {

class ConditionTask {
public:
    virtual ~ConditionTask() = default;
    // What the graph editor shows on the node.
    virtual std::string info() const { return ""; }

    // Called by the graph.
    void Enable();
    void Disable();
    bool Check();
    bool isEnabled() const { return m_enabled; }
    const Lifetime& GetLifetime() const { return m_life; }

protected:
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual bool OnCheck() { return true; }
    // Only while enabled.
    void YieldReturn(bool value);

private:
    bool m_enabled = false;
    int m_yield = -1;  // -1 none, 0 false, 1 true
    unsigned m_yieldGeneration = 0;
    Lifetime m_life;
};

}  // namespace Engine::NodeGraph
