#pragma once
// An action parameter that lives on the graph's blackboard: it names a variable, and reads and
// writes go to that variable of the running graph. A missing variable is logged
// ("Blackboard doesn't contain <name>") and reads as the type's default.
#include <string>

#include "engine/core/Debug.h"
#include "engine/nodegraph/Blackboard.h"

namespace Engine::NodeGraph {

class BBParameterBase {
public:
    virtual ~BBParameterBase() = default;
    virtual VariableType type() const = 0;
    // The variable this parameter reads; the graph sets it from the state's bindings.
    std::string name;
    Blackboard* blackboard = nullptr;

protected:
    bool Reachable() const {
        if (blackboard && blackboard->Has(name)) return true;
        Debug::LogError("Blackboard doesn't contain " + name);
        return false;
    }
};

template <class T>
class BBParameter : public BBParameterBase {
public:
    VariableType type() const override { return VariableTypeOf<T>(); }

    T value() const {
        if (!Reachable()) return T{};
        if (auto v = blackboard->Get<T>(name)) return *v;
        return T{};
    }
    void SetValue(T v) {
        if (!Reachable()) return;
        blackboard->Set<T>(name, std::move(v));
    }
};

}  // namespace Engine::NodeGraph
