#pragma once
// The dry box's buttons in the panorama: button i shows pressed exactly when entry i of the
// row is true. Buttons beyond the row's length keep their state.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::Datatable {
class DatatableEvent;
}

namespace Tarn::NPs {

class NPO_DatatableGetter_DryBoxInterlayerLock : public Engine::MonoBehaviour {
public:
    std::string m_datatableKey;
    std::vector<Engine::Ref<Engine::GameObject>> m_button;          // up
    std::vector<Engine::Ref<Engine::GameObject>> m_button_pressed;  // down

    void RefreshValue();

    static void Reflect(Engine::TypeBuilder<NPO_DatatableGetter_DryBoxInterlayerLock>& t);

protected:
    void Awake() override { RefreshValue(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDatatableEvent(const std::shared_ptr<Datatable::DatatableEvent>& e);
};

}  // namespace Tarn::NPs
