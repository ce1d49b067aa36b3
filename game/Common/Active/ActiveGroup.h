#pragma once
// One look of an active handler, on a child object: shown or hidden as the story goes on.
#include "engine/core/MonoBehaviour.h"
#include "engine/reflection/Reflection.h"

namespace Tarn::Common {

class ActiveGroup : public Engine::MonoBehaviour {
public:
    // Changes the object's own active flag only when it differs.
    void Show(bool isShow);

    static void Reflect(Engine::TypeBuilder<ActiveGroup>& t);
};

}  // namespace Tarn::Common
