/*
 * Turns encoded sound bytes, or samples made in code, into a clip of interleaved floats that can
 * drop its samples and get them back. libsndfile reads the bytes from memory through a small set
 * of callbacks, and DecodeBytes serves both the first decode and later reloads. The clip keeps a
 * source to reload from: m_bytes for a decoded file, m_original for a made one.
 */
#include "engine/audio/AudioClip.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>

#include "engine/core/Debug.h"

namespace Engine {

namespace {

// Longer decoded content is refused: ten minutes of stereo at 48 kHz is far above any clip of
// the game, and a small compressed file must not make the decoder fill the memory.
constexpr int64_t kMaxFrames = int64_t{48000} * 600;

// Holds a reference, so the string must outlive it. Seek and Read keep `position` between 0 and
// the size.
struct MemoryFile {
    const std::string& bytes;
    sf_count_t position = 0;
};

sf_count_t Length(void* user) {
    return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size());
}
sf_count_t Seek(sf_count_t offset, int whence, void* user) {
    auto* f = static_cast<MemoryFile*>(user);
    sf_count_t size = static_cast<sf_count_t>(f->bytes.size());
    // Any `whence` other than SEEK_SET and SEEK_CUR counts from the end: offset -10 in 100 bytes
    // gives 90.
    sf_count_t to = whence == SEEK_SET ? offset : whence == SEEK_CUR ? f->position + offset : size + offset;
    f->position = std::clamp<sf_count_t>(to, 0, size);
    return f->position;
}
sf_count_t Read(void* out, sf_count_t count, void* user) {
    auto* f = static_cast<MemoryFile*>(user);
    sf_count_t left = static_cast<sf_count_t>(f->bytes.size()) - f->position;
    // Near the end the count is cut to the bytes left, and at the end it is 0, which tells
    // libsndfile that the data is over.
    sf_count_t n = std::clamp<sf_count_t>(count, 0, left);
    if (n > 0) std::memcpy(out, f->bytes.data() + f->position, static_cast<size_t>(n));
    f->position += n;
    return n;
}
// Fills the write slot of SF_VIRTUAL_IO; files are opened with SFM_READ only.
sf_count_t Write(const void*, sf_count_t, void*) {
    return 0;
}
sf_count_t Tell(void* user) {
    return static_cast<MemoryFile*>(user)->position;
}

bool Accepted(int format) {
    int major = format & SF_FORMAT_TYPEMASK;
    int sub = format & SF_FORMAT_SUBMASK;
    if (major == SF_FORMAT_WAV)
        return sub == SF_FORMAT_PCM_U8 || sub == SF_FORMAT_PCM_16 || sub == SF_FORMAT_PCM_24 ||
               sub == SF_FORMAT_PCM_32 || sub == SF_FORMAT_FLOAT || sub == SF_FORMAT_DOUBLE;
    return major == SF_FORMAT_OGG && sub == SF_FORMAT_VORBIS;
}

// Decodes the whole file; the buffer grows with the frames actually read, whatever the header
// claims. Empty `why` on success.
bool DecodeBytes(const std::string& bytes, std::vector<float>& out, int& channels, int& frequency,
                 std::string& why) {
    MemoryFile file{bytes};
    SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
    SF_INFO info{};
    SNDFILE* sf = sf_open_virtual(&io, SFM_READ, &info, &file);
    if (!sf) {
        why = "not a sound file libsndfile reads";
        return false;
    }
    if (!Accepted(info.format)) {
        why = "only PCM or float WAV and Ogg Vorbis are read";
    } else if (info.channels < 1 || info.channels > 2) {
        why = "only mono and stereo are read";
    } else if (info.samplerate < 1000 || info.samplerate > 192000) {
        why = "a sample rate out of range";
    }
    // `why` doubles as the error flag, so the caller must pass it in empty. The handle is closed
    // on this path as well.
    if (!why.empty()) {
        sf_close(sf);
        return false;
    }
    out.clear();
    constexpr sf_count_t kChunk = 4096;
    // Sized for two channels, which is enough because the check above has refused files with more.
    float chunk[kChunk * 2];
    int64_t frames = 0;
    // The cap is tested between chunks, so the buffer can pass it by less than one chunk:
    // 28,800,000 frames are reached after 7032 chunks, at 28,803,072. Reaching the cap exactly is
    // refused too.
    while (frames < kMaxFrames) {
        sf_count_t got = sf_readf_float(sf, chunk, kChunk);
        if (got <= 0) break;
        out.insert(out.end(), chunk, chunk + got * info.channels);
        frames += got;
    }
    sf_close(sf);
    if (frames >= kMaxFrames) {
        why = "longer than ten minutes";
        return false;
    }
    channels = info.channels;
    frequency = info.samplerate;
    return true;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Decode(const std::string& bytes, const std::string& source) {
    auto clip = std::make_shared<AudioClip>();
    std::string why;
    if (!DecodeBytes(bytes, clip->m_data, clip->m_channels, clip->m_frequency, why)) {
        Debug::LogError("[Audio] " + source + ": " + why);
        return nullptr;
    }
    clip->m_bytes = bytes;
    // The division is sound because DecodeBytes succeeds only with one or two channels.
    clip->m_frames = static_cast<int64_t>(clip->m_data.size()) / clip->m_channels;
    clip->m_state = AudioDataLoadState::Loaded;
    clip->m_loads = 1;
    std::string name = source;
    if (size_t slash = name.find_last_of('/'); slash != std::string::npos) name = name.substr(slash + 1);
    // Only the last extension goes: "sfx/door.open.ogg" becomes "door.open". A dot in first place
    // is kept, so the name never ends up empty here.
    if (size_t dot = name.find_last_of('.'); dot != std::string::npos && dot > 0) name.resize(dot);
    clip->SetName(name);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int channels, int frequency,
                                             std::vector<float> samples) {
    auto clip = std::make_shared<AudioClip>();
    clip->m_channels = std::clamp(channels, 1, 2);
    clip->m_frequency = std::max(frequency, 1);
    // Drops a trailing partial frame: 5 samples in stereo become 4, which is 2 frames.
    samples.resize(samples.size() - samples.size() % static_cast<size_t>(clip->m_channels));
    clip->m_frames = static_cast<int64_t>(samples.size()) / clip->m_channels;
    clip->m_data = samples;
    // The second copy is what LoadAudioData restores after an unload, since a made clip has no
    // encoded bytes.
    clip->m_original = std::move(samples);
    clip->m_state = AudioDataLoadState::Loaded;
    clip->m_loads = 1;
    clip->SetName(std::move(name));
    return clip;
}

// Cheap when already loaded, so callers can call it before each use. After a failure the state is
// Failed, not Loaded, and the next call tries again.
bool AudioClip::LoadAudioData() {
    if (m_state == AudioDataLoadState::Loaded) return true;
    if (!m_bytes.empty()) {
        std::string why;
        // Decoded into locals: the clip's own format was set by Decode and stays as it is.
        int channels = 0, frequency = 0;
        if (!DecodeBytes(m_bytes, m_data, channels, frequency, why)) {
            Debug::LogError("[Audio] " + name() + ": " + why);
            m_state = AudioDataLoadState::Failed;
            return false;
        }
    } else {
        m_data = m_original;
    }
    m_state = AudioDataLoadState::Loaded;
    ++m_loads;
    return true;
}

bool AudioClip::UnloadAudioData() {
    if (m_state != AudioDataLoadState::Loaded) return false;
    m_data.clear();
    // clear() alone would keep the capacity, and the memory with it. m_frames stays, so the length
    // is still known while unloaded.
    m_data.shrink_to_fit();
    m_state = AudioDataLoadState::Unloaded;
    ++m_unloads;
    return true;
}

}  // namespace Engine
