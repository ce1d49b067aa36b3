/*
 * Describes the flow record's three stored fields, leaving Answers out when it is empty.
 */
#include "game/Common/Datas/FlowData.h"

namespace Tarn::Common {

void FlowData::Reflect(Engine::TypeBuilder<FlowData>& t) {
    t.Field("RecordId", &FlowData::RecordId);
    t.Field("PassGroups", &FlowData::PassGroups);
    t.Field("Answers", &FlowData::Answers).OmittedWhenEmpty();
}

}  // namespace Tarn::Common
