/*
 * Rebuilds the report from a list of findings. SetReport clears the old groups, then hands each
 * finding to the group of its Path, making that group when the path is first met. The map from
 * path to group serves both this lookup and Clear, which destroys the groups. Findings with paths
 * A, B, A give two groups, the first with two entries.
 */
#include "framework/Validators/MissingReferenceReporter.h"

#include "engine/assets/Prefab.h"
#include "engine/reflection/Registration.h"

template struct Engine::RegisterComponent<Basalt::Validators::MissingReferenceReporter>;

namespace Basalt::Validators {

void MissingReferenceReporter::SetReport(const std::vector<MessageInfo>& messages) {
    Clear();
    for (const MessageInfo& message : messages) {
        MissingReferenceSelecter* selecter = nullptr;
        if (auto it = m_reports.find(message.Path); it != m_reports.end()) selecter = it->second.get();
        if (!selecter) {
            // Without a template no group can be made, so the finding is left out.
            if (!m_prefab) continue;
            selecter = Engine::Instantiate(m_prefab.get(), m_root.get());
            if (!selecter) continue;
            // The group takes the root object's name from the first finding of its path.
            selecter->gameObject()->SetName(message.FullPath.empty() ? std::string()
                                                                     : message.FullPath.front());
            selecter->gameObject()->SetActive(false);
            selecter->Initialize(message);
            m_reports[message.Path] = Engine::Ref<MissingReferenceSelecter>(selecter);
        }
        // Entries are components on the group's own object, so destroying that object in Clear
        // removes them too.
        auto* report = selecter->gameObject()->AddComponent<MissingReferenceReport>();
        selecter->AddReport(report);
        report->Initialize(message);
    }
}

void MissingReferenceReporter::Clear() {
    for (auto& [path, selecter] : m_reports)
        if (selecter) Engine::Object::Destroy(selecter->gameObject());
    m_reports.clear();
}

void MissingReferenceReporter::Reflect(Engine::TypeBuilder<MissingReferenceReporter>& t) {
    t.Field("m_prefab", &MissingReferenceReporter::m_prefab);
    t.Field("m_root", &MissingReferenceReporter::m_root);
}

}  // namespace Basalt::Validators
