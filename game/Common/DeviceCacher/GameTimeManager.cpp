/*
 * Turns differences of the game clock into stored play time. A reset marks a start; a save adds
 * the time since the mark and then moves it, so no stretch counts twice.
 */
#include "game/Common/DeviceCacher/GameTimeManager.h"

#include "engine/core/Time.h"
#include "game/Common/DeviceCacher/DeviceCacher.h"

namespace Tarn::Common {

void GameTimeManager::ResetPlaytimeCache() {
    m_prevPlayTime = Engine::Time::time();
}

void GameTimeManager::SavePlaytime() {
    if (!DeviceCacher::IsWriteToFile()) return;
    float now = Engine::Time::time();
    DeviceCacher::AppendGameTime(now - m_prevPlayTime);
    m_prevPlayTime = now;
}

float GameTimeManager::GetCurrentGametime() const {
    return (Engine::Time::time() - m_prevPlayTime) + DeviceCacher::GetSavedGameTime();
}

}  // namespace Tarn::Common
