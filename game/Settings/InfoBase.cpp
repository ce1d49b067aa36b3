#include "game/Settings/InfoBase.h"

#include "engine/reflection/EnumInfo.h"

namespace Tarn::Settings {

// "{0}/{1}/{2}" of kind, group and target, put together directly: a table whose maps never
// settle (a duplicate key) builds every key on every lookup.
std::string InfoBase::Key() const {
    std::string type = Engine::EnumToString(m_type);
    std::string key;
    key.reserve(type.size() + m_group.size() + Target.size() + 2);
    key.append(type).append("/").append(m_group).append("/").append(Target);
    return key;
}

}  // namespace Tarn::Settings

namespace Tarn::Settings {

void InfoBase::Reflect(Engine::TypeBuilder<InfoBase>& t) {
    t.Field("Target", &InfoBase::Target);
}

}  // namespace Tarn::Settings
