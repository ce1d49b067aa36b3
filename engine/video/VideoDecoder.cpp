/*
 * Decodes a clip held in memory through FFmpeg, keeping one picture ahead of the one on show. Open
 * builds everything in a local State and installs it only after its checks pass, so a failed Open
 * leaves the decoder closed. ShowAt pulls pictures through DecodeNext until the waiting one is due
 * later than the asked time, and ConvertTo scales the shown one to RGBA. Playback only runs
 * forwards; starting over takes another Open.
 */
#include "engine/video/VideoDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

#include "engine/core/Debug.h"
#include "engine/core/Format.h"

namespace Engine {

namespace {

// The containers and codecs a clip may use; anything else is refused before it is parsed.
constexpr const char* kFormats = "matroska,webm,ogg,mov,mp4";
constexpr const char* kCodecs = "vp8,vp9,theora,mpeg4,av1";
constexpr int kIoBufferSize = 32 * 1024;

// The library's own console chatter stays out of the game's log: failures are reported here.
void QuietLibraryLog() {
    // A function-local static runs its initializer once, so only the first Open sets the level.
    static const bool once = [] {
        av_log_set_level(AV_LOG_QUIET);
        return true;
    }();
    (void)once;
}

std::string ErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

}  // namespace

// Owns the library objects of one open clip. The I/O context keeps a raw pointer to it, so a State
// must stay at its address; handing over the unique_ptr does not move it.
struct VideoDecoder::State {
    std::shared_ptr<const std::string> bytes;
    int64_t position = 0;
    AVIOContext* io = nullptr;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* shown = nullptr;  // the picture on show
    AVFrame* next = nullptr;   // the one after it, decoded ahead
    bool haveShown = false;
    bool haveNext = false;
    bool demuxEnded = false;   // no packets left; the decoder is being drained
    bool decodeEnded = false;  // no pictures left
    bool broken = false;       // a failure was reported; nothing more is read
    int stream = -1;
    double timeBase = 0;
    // The stream's first timestamp, subtracted so that times count from 0.
    int64_t startPts = 0;
    int64_t decoded = 0;
    // Upper bound for `decoded`; a stream that goes past it is treated as broken.
    int64_t maxFrames = 0;
    // When the picture in `next` is due, in seconds; meaningful only while haveNext is set.
    double nextTime = 0;
    SwsContext* sws = nullptr;

    // Copes with a State that Open left half built, since these frees accept null. The format goes
    // before the I/O context it reads through.
    ~State() {
        sws_freeContext(sws);
        av_frame_free(&shown);
        av_frame_free(&next);
        av_packet_free(&packet);
        avcodec_free_context(&codec);
        if (format) avformat_close_input(&format);
        if (io) {
            // The buffer is freed through the context, not through the pointer Open allocated,
            // because the library may have replaced it. avio_context_free does not free it.
            av_freep(&io->buffer);
            avio_context_free(&io);
        }
    }

    // Hands out what is left, up to the asked size: at position 98304 of 100000 bytes, a request
    // for 32768 returns 1696. The end is reported as AVERROR_EOF, not as 0.
    static int Read(void* opaque, uint8_t* buf, int size) {
        auto* s = static_cast<State*>(opaque);
        const int64_t total = static_cast<int64_t>(s->bytes->size());
        if (s->position >= total) return AVERROR_EOF;
        const int n = static_cast<int>(std::min<int64_t>(size, total - s->position));
        std::memcpy(buf, s->bytes->data() + s->position, static_cast<size_t>(n));
        s->position += n;
        return n;
    }

    static int64_t Seek(void* opaque, int64_t offset, int whence) {
        auto* s = static_cast<State*>(opaque);
        const int64_t total = static_cast<int64_t>(s->bytes->size());
        // A query for the total size; the position must not move.
        if (whence & AVSEEK_SIZE) return total;
        int64_t to = offset;
        switch (whence & ~AVSEEK_FORCE) {
            case SEEK_SET:
                break;
            case SEEK_CUR:
                to = s->position + offset;
                break;
            case SEEK_END:
                to = total + offset;
                break;
            default:
                return AVERROR(EINVAL);
        }
        // Seeking exactly to the end is allowed, and the next Read then reports the end. A refused
        // seek leaves the position as it was.
        if (to < 0 || to > total) return AVERROR(EINVAL);
        s->position = to;
        return to;
    }
};

VideoDecoder::VideoDecoder() = default;
// Defined here because State is a complete type only in this file.
VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::isOpen() const {
    return m_s != nullptr;
}

// Returns false so that callers can log and leave in one statement. It changes no state; ShowAt is
// what marks the stream broken.
bool VideoDecoder::Fail(const std::string& what) {
    Debug::LogError("[Video] " + m_name + ": " + what);
    return false;
}

bool VideoDecoder::Open(std::shared_ptr<const std::string> bytes, const std::string& name) {
    QuietLibraryLog();
    // The former clip is dropped before any check, so isOpen is false after a failure even if a
    // clip was open before.
    m_s.reset();
    m_name = name;
    m_width = m_height = 0;
    m_frameRate = m_length = 0;
    // -1 means no picture has been shown yet; the index starts at -1 so that the first picture
    // becomes 0.
    m_frameTime = -1;
    m_frameIndex = -1;
    if (!bytes || bytes->empty()) return Fail("the clip is empty");
    if (bytes->size() > kMaxBytes)
        return Fail("the clip is larger than " + std::to_string(kMaxBytes) + " bytes");

    auto s = std::make_unique<State>();
    s->bytes = std::move(bytes);
    // Comes from the library's allocator because the library may free or replace it.
    auto* buffer = static_cast<uint8_t*>(av_malloc(kIoBufferSize));
    if (!buffer) return Fail("out of memory");
    s->io = avio_alloc_context(buffer, kIoBufferSize, 0, s.get(), &State::Read, nullptr, &State::Seek);
    if (!s->io) {
        // No context has taken the buffer yet, so ~State would not free it.
        av_free(buffer);
        return Fail("out of memory");
    }
    s->format = avformat_alloc_context();
    if (!s->format) return Fail("out of memory");
    s->format->pb = s->io;
    s->format->flags |= AVFMT_FLAG_CUSTOM_IO;
    // The format context frees its option strings itself, so it needs copies from the library's
    // allocator.
    s->format->format_whitelist = av_strdup(kFormats);
    s->format->codec_whitelist = av_strdup(kCodecs);
    // Limits how much is examined to identify the streams: 1 MiB here, and 5 seconds of media
    // below.
    s->format->probesize = 1 << 20;
    s->format->max_analyze_duration = 5 * AV_TIME_BASE;
    AVFormatContext* format = s->format;
    if (int rc = avformat_open_input(&format, nullptr, nullptr, nullptr); rc < 0) {
        s->format = nullptr;  // freed by the failed open
        return Fail("not a readable video (" + ErrorText(rc) + ")");
    }
    if (int rc = avformat_find_stream_info(s->format, nullptr); rc < 0)
        return Fail("its streams cannot be read (" + ErrorText(rc) + ")");
    const AVCodec* decoder = nullptr;
    s->stream = av_find_best_stream(s->format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (s->stream < 0 || !decoder) return Fail("it has no picture stream this game can decode");
    AVStream* stream = s->format->streams[s->stream];
    const AVCodecParameters* par = stream->codecpar;
    // Widened to 64 bits before multiplying, so the area cannot overflow an int.
    if (par->width <= 0 || par->height <= 0 || par->width > kMaxSide || par->height > kMaxSide ||
        static_cast<int64_t>(par->width) * par->height > kMaxPixels)
        return Fail("its size " + std::to_string(par->width) + "x" + std::to_string(par->height) +
                    " is outside the limits");
    // The average rate is preferred, with the stream's base rate as fallback; 30000/1001 becomes
    // about 29.97.
    AVRational rate = stream->avg_frame_rate.num > 0 && stream->avg_frame_rate.den > 0
                          ? stream->avg_frame_rate
                          : stream->r_frame_rate;
    double fps = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 0;
    if (!(fps > 0) || fps > kMaxFrameRate) return Fail("its frame rate is missing or outside the limits");
    if (stream->time_base.num <= 0 || stream->time_base.den <= 0) return Fail("its stream has no time base");
    double length = 0;
    // A stream's duration counts its own time base: 900000 units of 1/90000 s are 10 s. The
    // container's duration, used as fallback, counts microseconds.
    if (stream->duration > 0 && stream->duration != AV_NOPTS_VALUE)
        length = static_cast<double>(stream->duration) * av_q2d(stream->time_base);
    else if (s->format->duration > 0 && s->format->duration != AV_NOPTS_VALUE)
        length = static_cast<double>(s->format->duration) / AV_TIME_BASE;
    if (!(length > 0) || length > kMaxLength) return Fail("its length is missing or outside the limits");

    s->codec = avcodec_alloc_context3(decoder);
    if (!s->codec) return Fail("out of memory");
    if (int rc = avcodec_parameters_to_context(s->codec, par); rc < 0)
        return Fail("its codec settings cannot be read (" + ErrorText(rc) + ")");
    s->codec->thread_count = 1;  // decoding stays on the game's thread
    s->codec->pkt_timebase = stream->time_base;
    if (int rc = avcodec_open2(s->codec, decoder, nullptr); rc < 0)
        return Fail("its codec cannot be opened (" + ErrorText(rc) + ")");
    s->packet = av_packet_alloc();
    s->shown = av_frame_alloc();
    s->next = av_frame_alloc();
    if (!s->packet || !s->shown || !s->next) return Fail("out of memory");
    s->timeBase = av_q2d(stream->time_base);
    s->startPts = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
    // A little room over the stated count for streams whose last picture overruns the length.
    s->maxFrames = static_cast<int64_t>(std::ceil(length * fps)) + 2;

    m_width = par->width;
    m_height = par->height;
    m_frameRate = fps;
    m_length = length;
    m_s = std::move(s);
    return true;
}

// Decodes the picture after the one shown into `next`. False on a broken stream; at the end of
// the pictures it returns true with `decodeEnded` set.
bool VideoDecoder::DecodeNext() {
    State& s = *m_s;
    // The decoder is asked for a picture first and fed a packet only when it answers EAGAIN, since
    // one packet may yield no picture or several.
    while (!s.decodeEnded) {
        int rc = avcodec_receive_frame(s.codec, s.next);
        if (rc == 0) {
            if (++s.decoded > s.maxFrames) return Fail("it has more pictures than its length holds");
            if (s.next->width != m_width || s.next->height != m_height)
                return Fail("its picture size changes within the stream");
            int64_t pts = s.next->best_effort_timestamp;
            // Without a timestamp the count gives the time: the 31st picture at 30 per second is
            // due at 1.0 s. With one, 93000 less a start of 3000 in units of 1/90000 s is also 1.0
            // s.
            s.nextTime = pts == AV_NOPTS_VALUE ? static_cast<double>(s.decoded - 1) / m_frameRate
                                               : static_cast<double>(pts - s.startPts) * s.timeBase;
            s.haveNext = true;
            return true;
        }
        if (rc == AVERROR_EOF) {
            s.decodeEnded = true;
            break;
        }
        if (rc != AVERROR(EAGAIN)) return Fail("a picture cannot be decoded (" + ErrorText(rc) + ")");
        if (s.demuxEnded) {
            s.decodeEnded = true;  // drained but the decoder did not say so
            break;
        }
        rc = av_read_frame(s.format, s.packet);
        if (rc == AVERROR_EOF) {
            s.demuxEnded = true;
            // A null packet starts draining: the decoder hands out the pictures it still holds,
            // then reports the end.
            avcodec_send_packet(s.codec, nullptr);
            continue;
        }
        if (rc < 0) return Fail("the stream breaks off (" + ErrorText(rc) + ")");
        // Packets of other streams, such as sound, are skipped; rc is then still 0 from the read.
        if (s.packet->stream_index == s.stream) rc = avcodec_send_packet(s.codec, s.packet);
        av_packet_unref(s.packet);
        if (rc < 0 && rc != AVERROR(EAGAIN))
            return Fail("a picture cannot be decoded (" + ErrorText(rc) + ")");
    }
    // The pictures stop: a stream cut short (a truncated file) ends well before its length.
    const double last = m_frameTime < 0 ? 0 : m_frameTime;
    // DecodeNext runs only when no picture is waiting, so the shown one is the last decoded. Two
    // frames of slack are allowed: at 30 per second a 10 s clip may end at 9.967 s, but not at 5
    // s.
    if (last + 2.0 / m_frameRate < m_length)
        return Fail(Format("the stream ends at {0:F2} s, before its length {1:F2} s", last, m_length));
    return true;
}

// Advances to the last picture due by `time`, decoding those it passes over: going from 0 to 0.1 s
// at 30 per second steps through three. An earlier time changes nothing, and after the end the
// last picture stays. True does not mean a picture is on show, as the first may not be due yet.
bool VideoDecoder::ShowAt(double time) {
    if (!m_s || m_s->broken) return false;
    State& s = *m_s;
    constexpr double kSlack = 1e-6;  // a picture due exactly now shows now
    for (;;) {
        if (!s.haveNext && !s.decodeEnded && !DecodeNext()) {
            s.broken = true;
            s.haveNext = false;
            return false;
        }
        if (!s.haveNext || s.nextTime > time + kSlack) return true;
        // av_frame_move_ref expects an empty destination; without the unref the old picture's
        // buffers would leak.
        av_frame_unref(s.shown);
        av_frame_move_ref(s.shown, s.next);
        s.haveNext = false;
        s.haveShown = true;
        // Clamped because a negative time would read as no picture shown.
        m_frameTime = std::max(0.0, s.nextTime);
        ++m_frameIndex;
    }
}

// Also true with no clip open. The last picture may still be on show, as this says only that none
// follows it.
bool VideoDecoder::atEnd() const {
    return !m_s || (m_s->decodeEnded && !m_s->haveNext);
}

// Scales to the asked size, whatever the clip's own. The caller provides stride * height bytes;
// tightly packed rows 640 wide need a stride of 2560.
bool VideoDecoder::ConvertTo(uint8_t* rgba, int stride, int width, int height) {
    if (!m_s || !m_s->haveShown || width <= 0 || height <= 0) return false;
    State& s = *m_s;
    const AVFrame* f = s.shown;
    // Returns the same context while sizes and format stay the same, otherwise frees it and makes
    // another, so the result must be stored back.
    s.sws = sws_getCachedContext(s.sws, f->width, f->height, static_cast<AVPixelFormat>(f->format), width,
                                 height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!s.sws) return Fail("its pictures cannot be converted");
    uint8_t* dst[4] = {rgba, nullptr, nullptr, nullptr};
    int dstStride[4] = {stride, 0, 0, 0};
    // sws_scale returns the number of rows written, so a partial picture counts as failure.
    return sws_scale(s.sws, f->data, f->linesize, 0, f->height, dst, dstStride) == height;
}

}  // namespace Engine
