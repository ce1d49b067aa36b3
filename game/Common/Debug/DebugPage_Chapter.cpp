/*
 * Registers the chapter page as a component and exposes its chapter, so that each page can be
 * given its own.
 */
#include "game/Common/Debug/DebugPage_Chapter.h"

#include "engine/reflection/Registration.h"

namespace Tarn::Common {

void DebugPage_Chapter::Reflect(Engine::TypeBuilder<DebugPage_Chapter>& t) {
    t.Field("m_chapter", &DebugPage_Chapter::m_chapter);
}

namespace {
const Engine::RegisterComponent<DebugPage_Chapter> kDebugPageChapterComponent;
}  // namespace

}  // namespace Tarn::Common
