/*
 * Lists the protected nps field for reflection, on top of the MasterModel base.
 */
#include "game/Masterdata/Runtime/CloseupRelationsBase.h"

namespace Tarn::Masterdata {

void CloseupRelationsBase::Reflect(Engine::TypeBuilder<CloseupRelationsBase>& t) {
    t.Base<MasterModel>();
    t.Field("nps", &CloseupRelationsBase::nps);
}

}  // namespace Tarn::Masterdata
