/*
 * Gathers the findings that share one path. The reporter calls Initialize once, with the first
 * finding of the path, and then AddReport for each entry, that first one included. The entries sit
 * as components on this same object, and the list keeps references to them in the order they were
 * added.
 */
#pragma once
// The report's group for one asset or scene path: the entries found in it.
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/MonoBehaviour.h"
#include "framework/Validators/MissingReferenceReport.h"

namespace Basalt::Validators {

class MissingReferenceSelecter : public Engine::MonoBehaviour {
public:
    std::string_view GetTypeName() const override { return "MissingReferenceSelecter"; }

    std::string m_path;
    Engine::Ref<Engine::GameObject> m_prefab;
    Engine::Ref<Engine::GameObject> m_instance;

    void Initialize(const MessageInfo& message) { m_path = message.Path; }
    void AddReport(MissingReferenceReport* report) { m_reports.emplace_back(report); }
    const std::vector<Engine::Ref<MissingReferenceReport>>& reports() const { return m_reports; }

    static void Reflect(Engine::TypeBuilder<MissingReferenceSelecter>& t);

private:
    std::vector<Engine::Ref<MissingReferenceReport>> m_reports;
};

// Being inline, this is one object however many sources include the header.
inline const Engine::RegisterComponent<MissingReferenceSelecter> kMissingReferenceSelecterComponent;

}  // namespace Basalt::Validators
