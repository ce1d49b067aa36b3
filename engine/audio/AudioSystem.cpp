/*
 * Turns loop time into mixed audio. A hook run after the update phase passes the unscaled frame
 * time to Advance, which works out how many whole frames are due and has Render sum the registered
 * sources block by block before each block goes to the sink. The sink, the hook and the leftover
 * time share one state object that a world reset replaces, while the source list stays.
 * Registering a source or setting a sink makes sure the hook is installed.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSettings.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/loop/World.h"
#include "engine/loop/WorldReset.h"

namespace Engine {

namespace {

struct MixState {
    std::unique_ptr<IAudioSink> sink;
    // 0 means not installed; a reset brings it back to 0, so the next Register or SetSink adds the
    // hook again.
    int hook = 0;
    double owed = 0;  // frames of time not rendered yet
    float block[AudioSystem::kBlockFrames * 2] = {};
};

MixState& State() {
    static MixState* s = new MixState();
    [[maybe_unused]] static const bool reset = WorldReset::Register([] {
        delete s;
        s = new MixState();
    });
    return *s;
}

// Sources outlive world resets only as long as their objects; each removes itself.
std::vector<AudioSource*>& Sources() {
    static std::vector<AudioSource*> sources;
    return sources;
}

void EnsureHook() {
    MixState& s = State();
    if (!s.hook)
        s.hook = World::Get().AddHook(FramePhase::AfterUpdate,
                                      [] { AudioSystem::Advance(Time::unscaledDeltaTime()); });
}

}  // namespace

void AudioSystem::SetSink(std::unique_ptr<IAudioSink> sink) {
    State().sink = std::move(sink);
    EnsureHook();
}

IAudioSink* AudioSystem::Sink() {
    return State().sink.get();
}

void AudioSystem::Render(float* out, int frames) {
    // A larger request is cut to one block, so only that many frames of the caller's buffer are
    // cleared and filled.
    frames = std::clamp(frames, 0, kBlockFrames);
    std::fill(out, out + frames * 2, 0.0f);
    if (frames == 0) return;
    Vector3 ear = AudioListener::HeardFrom();
    auto& sources = Sources();
    // By index: a source may not go away during a block, but the list must not be walked by
    // iterators the registration of a new one could invalidate.
    for (size_t i = 0; i < sources.size(); ++i)
        if (sources[i]->isActiveAndEnabled()) sources[i]->MixInto(out, frames, ear);
}

void AudioSystem::Advance(double seconds) {
    MixState& s = State();
    // Written as a negation so that NaN is turned away along with zero and negative times.
    if (!(seconds > 0)) return;
    s.owed += seconds * kSampleRate;
    // For example, 0.0101 s is 484.8 frames: 484 are rendered now, as blocks of 480 and 4, and 0.8
    // waits for the next call.
    int64_t due = static_cast<int64_t>(s.owed);
    s.owed -= static_cast<double>(due);
    while (due > 0) {
        int n = static_cast<int>(std::min<int64_t>(due, kBlockFrames));
        Render(s.block, n);
        if (s.sink) s.sink->Write(s.block, n);
        due -= n;
    }
}

void AudioSystem::Register(AudioSource* source) {
    Sources().push_back(source);
    EnsureHook();
}

void AudioSystem::Unregister(AudioSource* source) {
    auto& all = Sources();
    all.erase(std::remove(all.begin(), all.end(), source), all.end());
}

// ---------------------------------------------------------------- AudioSettings

namespace {
ListenerList<bool>*& ConfigurationListeners() {
    static ListenerList<bool>* list = new ListenerList<bool>();
    // A reset deletes the list and its listeners, so a reference to it must not be kept across
    // one.
    [[maybe_unused]] static const bool reset = WorldReset::Register([] {
        delete list;
        list = new ListenerList<bool>();
    });
    return list;
}
}  // namespace

ListenerList<bool>& AudioSettings::OnAudioConfigurationChanged() {
    return *ConfigurationListeners();
}

void AudioSettings::RaiseConfigurationChanged(bool deviceWasChanged) {
    OnAudioConfigurationChanged().Invoke(deviceWasChanged);
}

int AudioSettings::outputSampleRate() {
    return AudioSystem::kSampleRate;
}

}  // namespace Engine
