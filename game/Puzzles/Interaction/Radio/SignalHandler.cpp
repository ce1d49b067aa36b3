/*
 * Plays the coded messages in an endless coroutine beside a looping noise. Init rebuilds the
 * symbol map, cancels any earlier loop and starts a new one with a fresh token; Pend and disabling
 * stop both players and cancel it. m_answerVol links sound and lamps: SetSignalVolume splits it
 * between the players, and the lamp methods read it each time they are called. Validate should
 * pass before Init, because the loop ends at a symbol that has no signal.
 */
#include "game/Puzzles/Interaction/Radio/SignalHandler.h"

#include <set>

#include "engine/async/TaskWaitAwaiter.h"
#include "game/Puzzles/Interaction/Radio/LightHandler.h"

namespace Tarn::Puzzles::Radio {

std::string SignalHandler::Validate() const {
    if (singalSet.empty()) return "no message to play";
    std::set<std::string> symbols;
    for (const Signal& s : signals) {
        // size() counts bytes, so a symbol must be a single char, matching how the loop walks a
        // message char by char.
        if (s.symbol.size() != 1) return "a signal whose symbol is not one character: \"" + s.symbol + "\"";
        if (!symbols.insert(s.symbol).second) return "two signals for symbol " + s.symbol;
    }
    for (const std::string& message : singalSet)
        for (char c : message)
            if (!symbols.contains(std::string(1, c))) return "symbol " + std::string(1, c) + " has no signal";
    return {};
}

void SignalHandler::Init() {
    m_signalMap.clear();
    // emplace keeps the first entry for a symbol; Validate refuses duplicates beforehand.
    for (const Signal& s : signals) m_signalMap.emplace(s.symbol, s);
    // Cancelled before the source is replaced, so the old loop ends instead of playing alongside
    // the new one.
    if (m_puzzleCancelled) m_puzzleCancelled->Cancel();
    m_puzzleCancelled = std::make_unique<Engine::CancellationTokenSource>();
    SignalLoop(m_puzzleCancelled->Token()).Forget();
    m_noisePlayer.PlayLoop(m_noiseKey);
}

void SignalHandler::Pend() {
    m_noisePlayer.Stop();
    m_signalPlayer.Stop();
    if (m_puzzleCancelled) m_puzzleCancelled->Cancel();
}

void SignalHandler::OnDisable() {
    Pend();
}

void SignalHandler::OnDestroy() {
    if (m_puzzleCancelled) m_puzzleCancelled->Cancel();
}

void SignalHandler::SetSignalVolume(float vol) {
    m_answerVol = vol;
    // The two volumes add up to 1: a signal at 0.3 leaves the noise at 0.7.
    m_noisePlayer.SetVolume(1 - vol);
    m_signalPlayer.SetVolume(vol);
}

void SignalHandler::SetRedLight(bool show) {
    // Hiding works at any volume, but showing needs an audible signal. A volume change alone
    // switches no lamp; it counts from the next lamp call.
    if (LightHandler* lights = m_lightHandler.get()) lights->SetSymbolLight(show && isSymbolLightWork());
}

void SignalHandler::SetGreenLight(bool show) {
    if (LightHandler* lights = m_lightHandler.get()) lights->SetCountLight(show && isSymbolLightWork());
}

void SignalHandler::PingGreenLight(int index) {
    SetGreenLight(true);
    if (LightHandler* lights = m_lightHandler.get()) lights->PingCountLight(index);
}

Engine::Task<void> SignalHandler::Wait(float seconds, Engine::CancellationToken token) {
    // Fractions of a millisecond are cut off: 0.0199 seconds waits 19 ms. Without the yield for
    // zero, a code whose lengths and intervals are all zero would spin in SignalLoop without
    // returning to the engine.
    const int ms = static_cast<int>(seconds * 1000);
    if (ms <= 0)
        co_await Engine::Yield(token);
    else
        co_await Engine::Delay(static_cast<float>(ms) / 1000, false, token);
}

Engine::Task<void> SignalHandler::SignalLoop(Engine::CancellationToken token) {
    if (singalSet.empty()) co_return;
    size_t index = 0;
    PingGreenLight(0);
    try {
        while (true) {
            token.ThrowIfCancellationRequested();
            // The message, and the signal below, are copied because they are used across waits,
            // during which Init may clear the map.
            const std::string message = singalSet[index];
            for (char c : message) {
                token.ThrowIfCancellationRequested();
                auto it = m_signalMap.find(std::string(1, c));
                if (it == m_signalMap.end()) co_return;
                const Signal signal = it->second;
                SetRedLight(true);
                // A signal too quiet to play still waits out its length, so the code keeps its
                // rhythm while the player tunes.
                m_signalPlayer.PlayOneShot(signal.soundKey);
                co_await Wait(signal.length, token);
                SetRedLight(false);
                co_await Wait(m_signalInterval, token);
            }
            index = (index + 1) % singalSet.size();
            // The lamp moves on before the pause, so it already tells the next message. With three
            // messages the index runs 0, 1, 2, 0.
            PingGreenLight(static_cast<int>(index));
            co_await Wait(m_symbolInterval, token);
        }
    } catch (const Engine::OperationCanceledException&) {
        // Pended or left: the loop just ends.
    }
}

void SignalHandler::Reflect(Engine::TypeBuilder<SignalHandler>& t) {
    t.Field("m_lightHandler", &SignalHandler::m_lightHandler);
    t.Field("signals", &SignalHandler::signals);
    t.Field("singalSet", &SignalHandler::singalSet);
    t.Field("m_signalInterval", &SignalHandler::m_signalInterval);
    t.Field("m_symbolInterval", &SignalHandler::m_symbolInterval);
    t.Field("m_noiseKey", &SignalHandler::m_noiseKey);
}

}  // namespace Tarn::Puzzles::Radio
