/*
 * Listens to two events and prints through one callback. A voice track that starts gives its line
 * at once; lip-sync frames are only counted, and Summarise prints and clears the counts when the
 * mouth rests or other data takes over.
 */
#include "app/VoicePrinter.h"

#include <utility>

#include "audio/VixAudioManager.h"
#include "audio/VixLipSyncBroadcaster.h"
#include "engine/core/Format.h"
#include "engine/reflection/ObjectCodecs.h"
#include "game/Languages/LanguageManager.h"

namespace Tarn::App {

namespace {
// The loudness from which the mouth counts as open (a mouth sprite's own default).
constexpr float kOpen = 0.05f;
}  // namespace

VoicePrinter::VoicePrinter(std::function<void(const std::string&)> print) : m_print(std::move(print)) {
    Languages::LanguageManager::I()->Voice().OnPlayVoice.Add(
        Engine::Callback<const Languages::VoiceHandler::TrackRef&>::Bind<&VoicePrinter::OnVoice>(this));
    // Without a broadcaster the voice lines still print, but no mouth summaries follow.
    if (Vix::VixLipSyncBroadcaster* lipSync = Vix::VixLipSyncBroadcaster::I())
        lipSync->OnLipSync.Add(
            Engine::Callback<const Engine::LipSyncFrame&>::Bind<&VoicePrinter::OnLipSync>(this));
}

void VoicePrinter::OnVoice(const Languages::VoiceHandler::TrackRef& ref) {
    const Vix::VixAudioTrack* track = ref.get();
    if (!track || !track->Clip()) return;
    const std::string address = Engine::detail::AddressOf(track->Clip().get());
    std::string line = Engine::Format("Voice {0}: clip {1} {2:F2} s {3}", track->Key(),
                                      address.empty() ? track->Clip()->name() : address,
                                      track->Clip()->length(), track->Is3D() ? "3-D" : "2-D");
    // The delay is looked up only for a key the audio data contains; otherwise it is 0 and the
    // "after" part is left out.
    const float delay = Vix::VixAudioManager::I()->Data().IsContain(track->Key())
                            ? Vix::VixAudioManager::I()->Data().GetDelay(track->Key())
                            : 0;
    if (delay > 0) line += Engine::Format(" after {0:F2} s", delay);
    const Vix::VixLipSyncBroadcaster* lipSync = Vix::VixLipSyncBroadcaster::I();
    const Engine::BakedLipSyncPlayer* player = lipSync ? lipSync->Player() : nullptr;
    if (player && player->Data())
        line += Engine::Format(", lip sync {0} frames at {1} fps", player->Data()->frameCount(),
                               player->Data()->frameRate());
    else
        line += ", no lip sync";
    m_print(line);
}

void VoicePrinter::OnLipSync(const Engine::LipSyncFrame& frame) {
    if (!frame.IsRest()) {
        // A line that starts over another takes the mouth without a rest between them.
        if (frame.data != m_data && m_frames > 0) Summarise("cut off");
        m_data = frame.data;
        if (frame.data) m_mouth = frame.data->name();
        ++m_frames;
        if (frame.volume >= kOpen) ++m_open;
        return;
    }
    if (m_frames > 0) Summarise("at rest");
}

void VoicePrinter::Summarise(const char* end) {
    m_print(Engine::Format("Lip sync {0}: {1} frames shown, the mouth open in {2}, {3}", m_mouth, m_frames,
                           m_open, end));
    m_mouth.clear();
    m_data = nullptr;
    m_frames = m_open = 0;
}

}  // namespace Tarn::App
