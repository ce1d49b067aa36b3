/*
 * Gives script components pooled memory, forwards their coroutines to the World with the component
 * as host, and hands out a cancellation token tied to their destruction.
 */
#include "engine/core/MonoBehaviour.h"

#include <map>

#include "engine/core/ComponentPool.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/loop/World.h"

namespace Engine {

void* MonoBehaviour::operator new(std::size_t size) {
    return ComponentPool::Allocate(size);
}

void MonoBehaviour::operator delete(void* p, std::size_t size) noexcept {
    ComponentPool::Free(p, size);
}

Coroutine MonoBehaviour::StartCoroutine(Routine routine) {
    return World::Get().StartRoutine(this, std::move(routine));
}

Coroutine MonoBehaviour::StartCoroutine(const std::string& methodName) {
    Debug::LogError("Coroutine '" + methodName + "' couldn't be started!", this);
    return {};
}

void MonoBehaviour::StopCoroutine(const Coroutine& routine) {
    // A routine hosted by another component is left running, and an empty handle is ignored.
    if (routine.State() && routine.State()->host.Raw() == this) World::Get().StopRoutine(routine.State());
}

void MonoBehaviour::StopAllCoroutines() {
    World::Get().StopRoutinesOf(this);
}

CancellationToken MonoBehaviour::GetCancellationTokenOnDestroy() {
    if (!m_destroyCts) {
        m_destroyCts = std::make_shared<CancellationTokenSource>();
        // The source is made on first request, so one first asked for after death has to start out
        // cancelled.
        if (!IsAlive()) m_destroyCts->Cancel();
    }
    return m_destroyCts->Token();
}

}  // namespace Engine
