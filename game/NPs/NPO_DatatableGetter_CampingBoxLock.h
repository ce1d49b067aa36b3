#pragma once
// A switch of the camping box in the panorama: moves to the stop of its row's value when the
// row changes; a value with no stop moves nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/NPs/NPO_DatatableGetter_CampingBoxLockInfo.h"

namespace Tarn::Datatable {
class DatatableEvent;
}

namespace Tarn::NPs {

class NPO_DatatableGetter_CampingBoxLock : public Engine::MonoBehaviour {
public:
    std::string m_key;
    Engine::Ref<Engine::Transform> m_target;
    std::vector<NPO_DatatableGetter_CampingBoxLockInfo> m_infos;

    static void Reflect(Engine::TypeBuilder<NPO_DatatableGetter_CampingBoxLock>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDatatableEvent(const std::shared_ptr<Datatable::DatatableEvent>& e);
};

}  // namespace Tarn::NPs
