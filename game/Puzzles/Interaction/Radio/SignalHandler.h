#pragma once
// The radio's sound: a looping noise, and the coded signal played symbol by symbol, message after
// message, with the red lamp lit during each symbol and the green lamps telling the message. The
// signal volume rises as the noise falls; below 0.001 the signal and its lamps are silent.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/reflection/TypeBuilder.h"
#include "game/Puzzles/Interaction/Radio/RadioSoundPlayer.h"
#include "game/Puzzles/Interaction/Radio/Signal.h"

namespace Tarn::Puzzles::Radio {

class LightHandler;

class SignalHandler : public Engine::MonoBehaviour {
public:
    Engine::Ref<LightHandler> m_lightHandler;
    std::vector<Signal> signals;
    std::vector<std::string> singalSet;
    float m_signalInterval = 0.1f;
    float m_symbolInterval = 0.5f;
    std::string m_noiseKey;

    // The reason the code cannot be played (no message, a symbol without a signal or two
    // signals for one symbol), empty when it can.
    std::string Validate() const;
    // Starts the noise and a new signal loop.
    void Init();
    // Stops both and ends the loop.
    void Pend();
    void SetSignalVolume(float vol);
    void SetRedLight(bool show);
    void SetGreenLight(bool show);
    void PingGreenLight(int index);
    bool isSymbolLightWork() const { return m_answerVol > 0.001f; }
    float answerVolume() const { return m_answerVol; }
    const RadioSoundPlayer& noisePlayer() const { return m_noisePlayer; }
    const RadioSoundPlayer& signalPlayer() const { return m_signalPlayer; }

    // Hidden for any reason, the radio falls silent.
    void OnDisable() override;
    void OnDestroy() override;

    static void Reflect(Engine::TypeBuilder<SignalHandler>& t);

private:
    Engine::Task<void> SignalLoop(Engine::CancellationToken token);
    // Whole milliseconds; a wait of none still lets a frame pass.
    static Engine::Task<void> Wait(float seconds, Engine::CancellationToken token);

    std::map<std::string, Signal> m_signalMap;
    RadioSoundPlayer m_noisePlayer;
    RadioSoundPlayer m_signalPlayer;
    float m_answerVol = 0;
    std::unique_ptr<Engine::CancellationTokenSource> m_puzzleCancelled;
};

}  // namespace Tarn::Puzzles::Radio
