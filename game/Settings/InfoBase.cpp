#include "game/Settings/InfoBase.h"

#include "engine/core/Format.h"

namespace Tarn::Settings {

std::string InfoBase::Key() const {
    return Engine::Format("{0}/{1}/{2}", m_type, m_group, Target);
}

}  // namespace Tarn::Settings
