/*
 * Runs a click response as one guarded sequence: the flag goes up, the derived class's hooks run
 * around its tween, and the flag comes down whether the tween completes or throws a standard
 * exception.
 */
#include "game/NPs/NPResponseBase.h"

#include <exception>
#include <string>

#include "engine/core/Debug.h"

namespace Tarn {

void NPResponseBase::Reflect(Engine::TypeBuilder<NPResponseBase>&) {}

Engine::Task<void> NPResponseBase::Play() {
    if (m_isPlaying) co_return;
    m_isPlaying = true;
    // Counts plays that got past the guard, including those that fail later.
    ++m_playCount;
    std::string failure;
    try {
        BeforeTween();
        Engine::Tween tween = GetTween();
        co_await tween.AwaitCompletion();
        AfterTween();
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (!failure.empty())
        Engine::Debug::LogError("[" + std::string(GetTypeName()) + "] the response failed: " + failure, this);
    m_isPlaying = false;
}

}  // namespace Tarn
