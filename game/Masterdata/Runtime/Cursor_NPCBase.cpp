/*
 * Binds six row members to their reflected names after declaring MasterModel as base; unlike the
 * object row, it registers no note.
 */
#include "game/Masterdata/Runtime/Cursor_NPCBase.h"

namespace Tarn::Masterdata {

void Cursor_NPCBase::Reflect(Engine::TypeBuilder<Cursor_NPCBase>& t) {
    t.Base<MasterModel>();
    t.Field("key", &Cursor_NPCBase::key);
    t.Field("target", &Cursor_NPCBase::target);
    t.Field("flag", &Cursor_NPCBase::flag);
    t.Field("puzzle", &Cursor_NPCBase::puzzle);
    t.Field("display", &Cursor_NPCBase::display);
    t.Field("preview", &Cursor_NPCBase::preview);
}

}  // namespace Tarn::Masterdata
