#pragma once
// Shows the objects of the value an enumeration row holds and hides the others. A name that
// is no member reads as the enumeration's zero member; an object listed twice ends as its last
// pair says.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Datatable/DatatableEvent.h"
#include "game/Datatable/DatatableManager.h"
#include "game/NPs/SceneObjectEnumPair.h"
#include "game/Utilities/DomainEvent/DomainEvents.h"

namespace Tarn::NPs {

template <Engine::RegisteredEnum T>
class NPO_DatatableGetter_Enum : public Engine::MonoBehaviour {
public:
    std::string m_keyStatus;
    std::vector<SceneObjectEnumPair<T>> m_pairs;

    void RefreshStatus() {
        auto row = Datatable::DatatableManager::I()->GetValue(m_keyStatus);
        if (!row) return;
        T value = row->template GetEnumValue<T>();
        for (const auto& pair : m_pairs)
            if (auto* obj = pair.Object.get()) obj->SetActive(pair.Status == value);
    }

    static void Reflect(Engine::TypeBuilder<NPO_DatatableGetter_Enum>& t) {
        t.Field("m_keyStatus", &NPO_DatatableGetter_Enum::m_keyStatus);
        t.Field("m_pairs", &NPO_DatatableGetter_Enum::m_pairs);
    }

protected:
    void OnEnable() override {
        RefreshStatus();
        Utilities::DomainEvents::Register<&NPO_DatatableGetter_Enum::OnDatatableEvent>(this);
    }
    void OnDisable() override {
        Utilities::DomainEvents::Unregister<&NPO_DatatableGetter_Enum::OnDatatableEvent>(this);
    }

private:
    void OnDatatableEvent(const std::shared_ptr<Datatable::DatatableEvent>& e) {
        if (e && e->Info && e->Info->Key == m_keyStatus) RefreshStatus();
    }
};

}  // namespace Tarn::NPs
