#pragma once
// Small WAV files made in memory for the audio tests: PCM of 8, 16 or 24 bits or 32-bit float,
// mono or stereo, with an optional extra chunk before the data and a data size that may claim more
// than the bytes hold.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace TarnTest {

struct WavFormat {
    int bits = 16;  // 8, 16, 24, or 32 for float
    int channels = 1;
    int rate = 48000;
    bool extraChunk = false;
    int64_t claimedBytes = -1;  // the data chunk's size field; -1: the real size
};

inline void PutLe(std::string& out, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

// `samples` are interleaved, in -1..1.
inline std::string WavBytes(const WavFormat& format, const std::vector<float>& samples) {
    std::string data;
    for (float s : samples) {
        if (format.bits == 32) {
            uint32_t u;
            static_assert(sizeof(float) == 4);
            __builtin_memcpy(&u, &s, 4);
            PutLe(data, u, 4);
        } else if (format.bits == 8) {
            data.push_back(static_cast<char>(static_cast<uint8_t>(std::lround(s * 127) + 128)));
        } else {
            int64_t max = (int64_t{1} << (format.bits - 1)) - 1;
            PutLe(data, static_cast<uint64_t>(std::llround(s * static_cast<double>(max))), format.bits / 8);
        }
    }
    std::string fmt;
    PutLe(fmt, format.bits == 32 ? 3 : 1, 2);
    PutLe(fmt, static_cast<uint64_t>(format.channels), 2);
    PutLe(fmt, static_cast<uint64_t>(format.rate), 4);
    int block = format.channels * format.bits / 8;
    PutLe(fmt, static_cast<uint64_t>(format.rate * block), 4);
    PutLe(fmt, static_cast<uint64_t>(block), 2);
    PutLe(fmt, static_cast<uint64_t>(format.bits), 2);
    std::string body = "WAVE";
    body += "fmt ";
    PutLe(body, fmt.size(), 4);
    body += fmt;
    if (format.extraChunk) {
        body += "LIST";
        PutLe(body, 4, 4);
        body += "INFO";
    }
    body += "data";
    PutLe(body,
          static_cast<uint64_t>(format.claimedBytes >= 0 ? format.claimedBytes
                                                         : static_cast<int64_t>(data.size())),
          4);
    body += data;
    std::string out = "RIFF";
    PutLe(out, body.size(), 4);
    return out + body;
}

// `frames` frames of a constant level on every channel.
inline std::vector<float> Level(float level, int frames, int channels = 1) {
    return std::vector<float>(static_cast<size_t>(frames * channels), level);
}

}  // namespace TarnTest
