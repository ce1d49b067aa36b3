/*
 * Ends one chapter's work once, either by End, which runs the collected stops, or by Abandon,
 * which drops them.
 */
#include "game/GameFlow/ChapterSession.h"

#include <exception>
#include <string>

#include "engine/core/Debug.h"

namespace Tarn {

void ChapterSession::OnEnd(std::function<void()> stop) {
    if (!stop) return;
    if (m_ended) {
        stop();
        return;
    }
    m_stops.push_back(std::move(stop));
}

void ChapterSession::End() {
    if (m_ended) return;
    // Set before the stops run: a stop that calls End again returns at once, and one that calls
    // OnEnd has its function run immediately.
    m_ended = true;
    m_life.State()->alive = false;
    m_cts.Cancel();
    std::vector<std::function<void()>> stops = std::move(m_stops);
    m_stops.clear();
    for (auto it = stops.rbegin(); it != stops.rend(); ++it) {
        // Every piece stops even when one of them fails.
        try {
            (*it)();
        } catch (const std::exception& e) {
            Engine::Debug::LogError(std::string("[Session] a stop failed: ") + e.what());
        }
    }
}

void ChapterSession::Abandon() {
    if (m_ended) return;
    m_ended = true;
    m_life.State()->alive = false;
    m_cts.Abandon();
    m_stops.clear();
}

}  // namespace Tarn
