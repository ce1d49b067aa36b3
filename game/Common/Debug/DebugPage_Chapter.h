#pragma once
// A placeholder of the debug UI's scene: a page standing for one chapter.
#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Common/Chapters/Chapter.h"

namespace Tarn::Common {

class DebugPage_Chapter : public Engine::MonoBehaviour {
public:
    Chapter m_chapter = Chapter::Ch1;
    void Init() {}
    static void Reflect(Engine::TypeBuilder<DebugPage_Chapter>& t);
};

}  // namespace Tarn::Common
