#include "game/Languages/VoiceHandler.h"

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "game/Languages/LanguageManager.h"

namespace Tarn::Languages {

float VoiceHandler::Play(std::string_view key, Engine::Transform* sender) {
    const LanguageManager::TextRow* row = LanguageManager::I()->FindRow(key);
    const float length = row ? row->Voice : 0;
    if (length <= 0) return 0;
    m_lastKey = std::string(key);
    ++m_playCount;
    Engine::Debug::Log(Engine::Format("[Voice] {0} ({1:F1}s, {2})", key, length, sender ? "3D" : "2D"));
    return length;
}

}  // namespace Tarn::Languages
