/*
 * Registers the group component and its three public fields for reflection; the entry list is not
 * among them and is filled only through AddReport.
 */
#include "framework/Validators/MissingReferenceSelecter.h"

#include "engine/reflection/Registration.h"

template struct Engine::RegisterComponent<Basalt::Validators::MissingReferenceSelecter>;

namespace Basalt::Validators {

void MissingReferenceSelecter::Reflect(Engine::TypeBuilder<MissingReferenceSelecter>& t) {
    t.Field("m_path", &MissingReferenceSelecter::m_path);
    t.Field("m_prefab", &MissingReferenceSelecter::m_prefab);
    t.Field("m_instance", &MissingReferenceSelecter::m_instance);
}

}  // namespace Basalt::Validators
