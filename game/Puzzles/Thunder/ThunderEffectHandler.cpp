#include "game/Puzzles/Thunder/ThunderEffectHandler.h"

#include <exception>

#include "engine/async/TaskWaitAwaiter.h"
#include "engine/async/WaitUntil.h"
#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "game/Flags/FlagManager.h"

namespace Tarn::Puzzles::Thunder {

void SymbolToSprite::Reflect(Engine::TypeBuilder<SymbolToSprite>& t) {
    t.Field("symbol", &SymbolToSprite::symbol);
    t.Field("sprite", &SymbolToSprite::sprite);
}

void ThunderEffectHandler::Reflect(Engine::TypeBuilder<ThunderEffectHandler>& t) {
    t.Field("playStream", &ThunderEffectHandler::playStream);
    t.Field("symbolToSpriteMapping", &ThunderEffectHandler::symbolToSpriteMapping);
    t.Field("stepPeriod", &ThunderEffectHandler::stepPeriod);
    t.Field("answerSymbol", &ThunderEffectHandler::answerSymbol);
    t.Field("delaySymbol", &ThunderEffectHandler::delaySymbol);
    t.Field("answerFlag", &ThunderEffectHandler::answerFlag);
    t.Field("isLooping", &ThunderEffectHandler::isLooping);
    t.Method("Play", &ThunderEffectHandler::Play);
}

void ThunderEffectHandler::Start() {
    InitializeDictionary();
    StartLoop();
}

void ThunderEffectHandler::OnEnable() {
    isLooping = true;
    // The first start comes from Start, once the dictionary is built.
    if (IsStarted()) StartLoop();
}

void ThunderEffectHandler::OnDisable() {
    isLooping = false;
    StopLoop();
}

void ThunderEffectHandler::StartLoop() {
    if (m_loop.IsRunning()) return;
    m_loop = StartCoroutine(LoopPlay());
}

void ThunderEffectHandler::StopLoop() {
    if (m_loop) StopCoroutine(m_loop);
    m_loop = {};
    ++m_generation;
    playingSymbol.clear();
    ClearFlag();
}

void ThunderEffectHandler::InitializeDictionary() {
    symbolToSpriteDictionary.clear();
    for (const SymbolToSprite& entry : symbolToSpriteMapping)
        symbolToSpriteDictionary[entry.symbol] = entry.sprite;
}

void ThunderEffectHandler::Play() {
    PerformSequenceAsync(playStream).Forget();
}

Engine::Routine ThunderEffectHandler::LoopPlay() {
    for (;;) {
        if (!isLooping) {
            Engine::Debug::Log("loop play", this);
            break;
        }
        Engine::Task<void> pass = PerformSequenceAsync(playStream);
        Engine::WaitUntil passDone{[pass] { return pass.IsCompleted(); }};
        co_await passDone;
        if (pass.IsFaulted()) {
            // A broken sequence (a cycle of playables) would fail every pass: the loop ends.
            try {
                pass.GetResult();
            } catch (const std::exception& e) {
                Engine::Debug::LogException(e, this);
            }
            break;
        }
    }
    playingSymbol.clear();
    ClearFlag();
}

Engine::Task<void> ThunderEffectHandler::PerformSequenceAsync(std::string sequence) {
    const int generation = m_generation;
    for (char c : sequence) {
        if (generation != m_generation) co_return;
        playingSymbol = std::string(1, c);
        UpdateAnswerStatus();
        if (c == delaySymbol) {
            co_await Engine::Delay(static_cast<int>(stepPeriod * 1000) / 1000.0f);
            continue;
        }
        auto it = symbolToSpriteDictionary.find(c);
        if (it != symbolToSpriteDictionary.end() && it->second) {
            co_await it->second->Play();
            continue;
        }
        Engine::Debug::LogWarning(
            Engine::Format("Symbol '{0}' not found in symbolToSpriteDictionary.", std::string(1, c)), this);
    }
}

void ThunderEffectHandler::UpdateAnswerStatus() {
    // A disabled effect is out of the answer: a pass run on it (a scene event's Play) plays its
    // lights but writes nothing.
    if (!isActiveAndEnabled()) return;
    WriteFlag(playingSymbol == answerSymbol);
}

void ThunderEffectHandler::WriteFlag(bool value) {
    if (answerFlag.empty()) return;
    m_flagRaised = value;
    Flag::FlagManager::I()->SetState(answerFlag, value);
}

// A stop clears only a flag this effect raised: one that was not at its answer leaves the table
// alone when it stops or goes.
void ThunderEffectHandler::ClearFlag() {
    if (m_flagRaised) WriteFlag(false);
}

}  // namespace Tarn::Puzzles::Thunder
