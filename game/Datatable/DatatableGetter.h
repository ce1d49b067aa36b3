#pragma once
// A scene object that mirrors a row of the puzzle-state table: it reads its row when created
// and hears every later change. Subclasses override RefreshValue and ignore rows of other keys.
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/Reflection.h"
#include "game/Datatable/DatatableEvent.h"
#include "game/Datatable/DatatableKeysAttribute.h"

namespace Tarn::Datatable {

class DatatableGetter : public Engine::MonoBehaviour {
public:
    std::string Key;

    void Awake() override;
    void OnDestroy() override;

    // Every change of any row arrives here; the row may be null for an unknown key.
    virtual void RefreshValue(const std::shared_ptr<DatatableInfo>& info);

    static void Reflect(Engine::TypeBuilder<DatatableGetter>& t);

private:
    void OnDatatableChanged(const std::shared_ptr<DatatableEvent>& e);
};

}  // namespace Tarn::Datatable
