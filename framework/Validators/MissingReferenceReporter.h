#pragma once
// Shows a validator's findings: one group per asset or scene path (made from the group template
// under the root, hidden until chosen), one entry per finding in it.
#include <map>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/MonoBehaviour.h"
#include "framework/Validators/MissingReferenceSelecter.h"

namespace Basalt::Validators {

class MissingReferenceReporter : public Engine::MonoBehaviour {
public:
    std::string_view GetTypeName() const override { return "MissingReferenceReporter"; }

    Engine::Ref<MissingReferenceSelecter> m_prefab;
    Engine::Ref<Engine::Transform> m_root;

    void SetReport(const std::vector<MessageInfo>& messages);
    // Removes every group.
    void Clear();
    const std::map<std::string, Engine::Ref<MissingReferenceSelecter>>& reports() const { return m_reports; }

    static void Reflect(Engine::TypeBuilder<MissingReferenceReporter>& t);

private:
    std::map<std::string, Engine::Ref<MissingReferenceSelecter>> m_reports;
};

inline const Engine::RegisterComponent<MissingReferenceReporter> kMissingReferenceReporterComponent;

}  // namespace Basalt::Validators
