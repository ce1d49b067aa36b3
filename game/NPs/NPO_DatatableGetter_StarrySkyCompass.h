#pragma once
// The starry-sky compass's shell in the panorama: shown exactly while its row is true, from
// the row's first change on.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"

namespace Tarn::Datatable {
class DatatableEvent;
}

namespace Tarn::NPs {

class NPO_DatatableGetter_StarrySkyCompass : public Engine::MonoBehaviour {
public:
    std::string m_key;
    Engine::Ref<Engine::GameObject> m_traget;

    static void Reflect(Engine::TypeBuilder<NPO_DatatableGetter_StarrySkyCompass>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDatatableEvent(const std::shared_ptr<Datatable::DatatableEvent>& e);
};

}  // namespace Tarn::NPs
