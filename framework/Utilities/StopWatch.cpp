/*
 * Laps are differences between two readings of game time, appended to a list that Total sums. The
 * component variant wraps such a watch and moves its lap start on resume, so a paused stretch
 * falls between laps. The benchmark part reads a replaceable clock at construction and again in
 * Finish, then logs the difference.
 */
#include "framework/Utilities/StopWatch.h"

#include <chrono>
#include <cmath>
#include <numeric>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace Basalt {

StopWatch::StopWatch() : m_time(Engine::Time::time()) {}
void StopWatch::Start() {
    m_time = Engine::Time::time();
}
void StopWatch::Stop() {
    m_ticks.push_back(Engine::Time::time() - m_time);
}
float StopWatch::Total() const {
    return std::accumulate(m_ticks.begin(), m_ticks.end(), 0.0f);
}

StopWatchWithRealtime* StopWatchWithRealtime::Create() {
    auto* go = Engine::GameObject::Create("");
    auto* c = go->AddComponent<StopWatchWithRealtime>();
    c->Initialize();
    return c;
}
void StopWatchWithRealtime::Start() {
    m_watch.SetLapStart(Engine::Time::time());
}
void StopWatchWithRealtime::OnApplicationPause(bool isPaused) {
    if (isPaused)
        m_watch.Stop();
    else
        m_watch.SetLapStart(Engine::Time::time());
}
void StopWatchWithRealtime::Finish() {
    Engine::Object::Destroy(gameObject());
}

namespace {
// Built on first use, so a helper constructed during static initialization still finds a clock.
std::function<double()>& Clock() {
    static std::function<double()> clock = [] {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    };
    return clock;
}
}  // namespace

// Install the clock before constructing a helper; one alive across this call would subtract
// readings of two different clocks.
void BenchmarkHelper::SetClock(std::function<double()> clock) {
    Clock() = std::move(clock);
}

BenchmarkHelper::BenchmarkHelper(std::string tag) : m_tag(std::move(tag)), m_start(Clock()()) {}

void BenchmarkHelper::Finish() {
    double elapsed = Clock()() - m_start;
    auto totalMs = static_cast<long long>(std::llround(elapsed * 1000.0));
    // 3725.5 s is 3725500 ms: 62 minutes wrap to 2, and the log reads "02:05.500".
    long long minutes = (totalMs / 60000) % 60;  // hours are dropped
    long long seconds = (totalMs / 1000) % 60;
    long long ms = totalMs % 1000;
    Engine::Debug::Log(m_tag +
                       " benchmark: " + Engine::Format("{0:00}:{1:00}.{2:000}", minutes, seconds, ms));
}

}  // namespace Basalt
