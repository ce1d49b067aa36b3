#include "game/NPs/NPResponseBase.h"

#include "engine/reflection/Registration.h"

namespace Tarn {

namespace {
const Engine::RegisterComponent<NPResponseBase> kNPResponseBaseComponent;
}

void NPResponseBase::Reflect(Engine::TypeBuilder<NPResponseBase>&) {}

Engine::Task<void> NPResponseBase::Play() {
    if (m_isPlaying) co_return;
    m_isPlaying = true;
    ++m_playCount;
    try {
        co_await PlaySequence();
    } catch (...) {
        m_isPlaying = false;
        throw;
    }
    m_isPlaying = false;
}

Engine::Task<void> NPResponseBase::PlaySequence() {
    co_return;
}

}  // namespace Tarn
