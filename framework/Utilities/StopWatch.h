#pragma once
// Lap timers in game time; the realtime variant stops its lap while the application is paused.
// BenchmarkHelper logs the wall-clock time of a piece of work.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"

namespace Basalt {

class StopWatch {
public:
    StopWatch();
    void Start();
    // Records the time since the last Start; a second Stop measures from the same start.
    void Stop();
    float Total() const;
    const std::vector<float>& Ticks() const { return m_ticks; }
    void SetLapStart(float time) { m_time = time; }

private:
    float m_time;
    std::vector<float> m_ticks;
};

class StopWatchWithRealtime : public Engine::MonoBehaviour {
public:
    static StopWatchWithRealtime* Create();
    void Initialize() { m_watch = StopWatch(); }
    void Start() override;
    void Stop() { m_watch.Stop(); }
    float Total() const { return m_watch.Total(); }
    void OnApplicationPause(bool isPaused) override;
    void Finish();
    const StopWatch& Watch() const { return m_watch; }

private:
    StopWatch m_watch;
};

class BenchmarkHelper {
public:
    explicit BenchmarkHelper(std::string tag);
    void Finish();
    // Seconds of wall-clock time; tests install their own clock.
    static void SetClock(std::function<double()> clock);

private:
    std::string m_tag;
    double m_start;
};

}  // namespace Basalt
