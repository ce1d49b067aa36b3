#include "framework/Types/SerializableVector3.h"

namespace Basalt {

void SerializableVector3::Reflect(Engine::TypeBuilder<SerializableVector3>& t) {
    t.Field("x", &SerializableVector3::x);
    t.Field("y", &SerializableVector3::y);
    t.Field("z", &SerializableVector3::z);
}

}  // namespace Basalt
