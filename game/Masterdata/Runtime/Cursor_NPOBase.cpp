/*
 * Binds the seven strings of an object's cursor rule to their reflected names, after declaring
 * MasterModel as base; renaming a member leaves its string unchanged.
 */
#include "game/Masterdata/Runtime/Cursor_NPOBase.h"

namespace Tarn::Masterdata {

void Cursor_NPOBase::Reflect(Engine::TypeBuilder<Cursor_NPOBase>& t) {
    t.Base<MasterModel>();
    t.Field("key", &Cursor_NPOBase::key);
    t.Field("target", &Cursor_NPOBase::target);
    t.Field("flag", &Cursor_NPOBase::flag);
    t.Field("puzzle", &Cursor_NPOBase::puzzle);
    t.Field("display", &Cursor_NPOBase::display);
    t.Field("preview", &Cursor_NPOBase::preview);
    t.Field("note", &Cursor_NPOBase::note);
}

}  // namespace Tarn::Masterdata
