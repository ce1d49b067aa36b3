#pragma once
// Plays a sequence of light effects, one symbol after the other, in a loop, and keeps a flag true
// while the answer symbol plays (a photo quest reads it). The flag is false whenever the loop is
// not playing: disabling stops the loop at once and clears it, enabling starts the loop again
// from the first symbol. A disabled effect writes the flag no more.
#include <map>
#include <string>
#include <vector>

#include "engine/async/Coroutine.h"
#include "engine/async/Routine.h"
#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/Reflection.h"
#include "game/Puzzles/Thunder/SymbolToSprite.h"
#include "game/Puzzles/Thunder/ThunderPlayableBase.h"

namespace Tarn::Puzzles::Thunder {

class ThunderEffectHandler : public Engine::MonoBehaviour {
public:
    std::string playStream;
    std::vector<SymbolToSprite> symbolToSpriteMapping;
    float stepPeriod = 1;
    std::string answerSymbol;
    char delaySymbol = 's';
    std::string answerFlag;
    std::string playingSymbol;
    bool isLooping = true;
    std::map<char, Engine::Ref<ThunderPlayableBase>> symbolToSpriteDictionary;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void Play();
    Engine::Task<void> PerformSequenceAsync(std::string sequence);
    Engine::Routine LoopPlay();
    void UpdateAnswerStatus();
    void InitializeDictionary();

    bool IsLoopRunning() const { return m_loop.IsRunning(); }

    static void Reflect(Engine::TypeBuilder<ThunderEffectHandler>& t);

private:
    void StartLoop();
    void StopLoop();
    void WriteFlag(bool value);
    void ClearFlag();

    Engine::Coroutine m_loop;
    // Bumped by every stop: a pass of an older loop ends at its next step.
    int m_generation = 0;
    // The answer flag was last written true by this effect.
    bool m_flagRaised = false;
};

}  // namespace Tarn::Puzzles::Thunder
