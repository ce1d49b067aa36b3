#pragma once
// The lines a run prints for the voice: each line as it starts, with its clip and its baked mouth
// ("Voice Voice/Ch1/Intro/Line1: clip Audio/Voice/EN/Ch1/Intro/Line1.wav 3.31 s 2-D, lip sync 100
// frames at 30 fps"), and when the mouth comes to rest, how many engine frames showed it ("Lip sync
// Line1: 199 frames shown, the mouth open in 149, at rest", or "cut off" when the next line takes
// over). It listens while it lives.
#include <functional>
#include <string>

#include "engine/audio/LipSyncData.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Ref.h"
#include "game/Languages/VoiceHandler.h"

namespace Tarn::App {

class VoicePrinter {
public:
    explicit VoicePrinter(std::function<void(const std::string&)> print);
    VoicePrinter(const VoicePrinter&) = delete;
    VoicePrinter& operator=(const VoicePrinter&) = delete;
    const Engine::Lifetime& GetLifetime() const { return m_life; }

private:
    void OnVoice(const Languages::VoiceHandler::TrackRef& track);
    void OnLipSync(const Engine::LipSyncFrame& frame);
    void Summarise(const char* end);

    std::function<void(const std::string&)> m_print;
    const Engine::LipSyncData* m_data = nullptr;  // the line's mouth since it began; null at rest
    std::string m_mouth;
    int m_frames = 0;
    int m_open = 0;
    Engine::Lifetime m_life;  // ends the subscriptions with the printer
};

}  // namespace Tarn::App
