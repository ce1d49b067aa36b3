#pragma once
// Measures play time between saves on the engine's game clock (scaled seconds since start) and
// adds it to the stored game record.
#include "framework/Utilities/Singleton.h"

namespace Tarn::Common {

class GameTimeManager : public Basalt::Singleton<GameTimeManager> {
public:
    // The game clock at the last save or reset of the count.
    float prevPlayTime() const { return m_prevPlayTime; }

    // Run on every chapter entry.
    void ResetPlaytimeCache();
    // Adds the time since the last save to the stored play time; nothing at all while the
    // record switch is off.
    void SavePlaytime();
    // The stored play time plus the time since the last save.
    float GetCurrentGametime() const;

private:
    friend class Basalt::Singleton<GameTimeManager>;
    GameTimeManager() = default;

    float m_prevPlayTime = 0;
};

}  // namespace Tarn::Common
