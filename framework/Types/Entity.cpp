#include "framework/Types/Entity.h"

namespace Basalt {

void Entity::Reflect(Engine::TypeBuilder<Entity>& t) {
    t.Field("id", &Entity::id).Attribute<CsvColumnAttribute>();
}

}  // namespace Basalt
