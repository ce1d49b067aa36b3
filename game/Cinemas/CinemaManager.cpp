#include "game/Cinemas/CinemaManager.h"

namespace Tarn::Cinemas {

void CinemaManager::Load(const std::string& key, const std::function<void()>& onLoaded) {
    m_requests.push_back("Load " + key);
    if (onLoaded) onLoaded();
}

void CinemaManager::Prepare(const std::string& key, const std::function<void()>& onPrepared) {
    m_requests.push_back("Prepare " + key);
    if (onPrepared) onPrepared();
}

void CinemaManager::PreloadCinemaSounds(const std::string& key) {
    m_requests.push_back("PreloadCinemaSounds " + key);
}

}  // namespace Tarn::Cinemas
