/*
 * Opens a WAV file through libsndfile, appends float frames to it and closes it on destruction.
 */
#include "engine/audio/WavFileSink.h"

#include <sndfile.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"

namespace Engine {

std::unique_ptr<WavFileSink> WavFileSink::Open(const std::string& path) {
    SF_INFO info{};
    info.samplerate = AudioSystem::kSampleRate;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) {
        // A failed open leaves no handle, so the error text is asked for with null.
        Debug::LogError("[Audio] cannot write '" + path + "': " + sf_strerror(nullptr));
        return nullptr;
    }
    // Samples past full scale are clipped, not wrapped.
    sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    // The constructor is private, which rules out make_unique.
    std::unique_ptr<WavFileSink> sink(new WavFileSink());
    sink->m_file = file;
    return sink;
}

WavFileSink::~WavFileSink() {
    if (m_file) sf_close(static_cast<SNDFILE*>(m_file));
}

void WavFileSink::Write(const float* stereo, int frames) {
    if (!m_file || frames <= 0) return;
    // Counts frames, not samples: one frame is two floats.
    m_frames += sf_writef_float(static_cast<SNDFILE*>(m_file), stereo, frames);
}

}  // namespace Engine
