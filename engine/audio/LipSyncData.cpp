/*
 * Reads lip-sync JSON into flat arrays of weights and volumes, and picks the strongest phoneme of
 * a frame. Decode runs Parse and adds the log line and the object's name. Parse checks the rate,
 * then the phoneme names, then the frames, because the number of names fixes how many weights a
 * frame must have. A failed check returns null, so a half-filled object does not reach the caller.
 * Create takes ready arrays and skips the JSON.
 */
#include "engine/audio/LipSyncData.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"

namespace Engine {

namespace {

using JsonValue = nlohmann::json;

// Leaves `out` alone when it refuses. The range is tested on the double before narrowing: 0 and 1
// pass, but 1.0000000001 is refused even though it would round to 1 as a float.
bool ReadUnit(const JsonValue& value, float& out) {
    if (!value.is_number()) return false;
    const double v = value.get<double>();
    if (!std::isfinite(v) || v < 0 || v > 1) return false;
    out = static_cast<float>(v);
    return true;
}

}  // namespace

std::shared_ptr<LipSyncData> LipSyncData::Parse(std::string_view bytes, std::string& error) {
    // The shape read below is three levels deep: anything nested deeper is dropped while parsing
    // (and the shape checks then refuse the file), so deep nesting costs nothing.
    JsonValue json;
    // The parser reports bad syntax by throwing; catching it here turns it into the same
    // null-plus-message result as the shape checks.
    try {
        json = JsonValue::parse(bytes,
                                [](int depth, JsonValue::parse_event_t, JsonValue&) { return depth <= 8; });
    } catch (const std::exception& e) {
        error = std::string("malformed JSON: ") + e.what();
        return nullptr;
    }
    if (!json.is_object()) {
        error = "lip-sync data must be a JSON object";
        return nullptr;
    }
    auto data = std::make_shared<LipSyncData>();
    const auto rate = json.find("frameRate");
    // The type test must come first, as get<double>() throws on a string. A rate of 0 is refused,
    // 240 itself passes.
    if (rate == json.end() || !rate->is_number() || !std::isfinite(rate->get<double>()) ||
        rate->get<double>() <= 0 || rate->get<double>() > kMaxFrameRate) {
        error = "\"frameRate\" must be a number above 0 and at most 240";
        return nullptr;
    }
    data->m_frameRate = rate->get<float>();
    const auto phonemes = json.find("phonemes");
    // An empty list passes; each frame must then carry an empty weight list too.
    if (phonemes == json.end() || !phonemes->is_array() || phonemes->size() > kMaxPhonemes) {
        error = "\"phonemes\" must be a list of at most 64 names";
        return nullptr;
    }
    for (const JsonValue& name : *phonemes) {
        if (!name.is_string() || name.get_ref<const std::string&>().empty()) {
            error = "every phoneme must be a non-empty name";
            return nullptr;
        }
        data->m_phonemes.push_back(name.get<std::string>());
    }
    const auto frames = json.find("frames");
    if (frames == json.end() || !frames->is_array() || frames->size() > kMaxFrames) {
        error = "\"frames\" must be a list of at most 864000 frames";
        return nullptr;
    }
    const size_t n = data->m_phonemes.size();
    // The caps checked above bound this reservation: at most 864000 * 64 = 55,296,000 weights.
    data->m_weights.reserve(frames->size() * n);
    data->m_volumes.reserve(frames->size());
    for (size_t i = 0; i < frames->size(); ++i) {
        const JsonValue& frame = (*frames)[i];
        const std::string at = "frame " + std::to_string(i);
        if (!frame.is_object()) {
            error = at + " must be an object";
            return nullptr;
        }
        const auto weights = frame.find("weights");
        // An exact count keeps m_weights a full grid, which Weights() relies on when it computes
        // an offset: with 3 phonemes, frame 2 starts at 2 * 3 = 6.
        if (weights == frame.end() || !weights->is_array() || weights->size() != n) {
            error = at + " must give " + std::to_string(n) + " weights, one per phoneme";
            return nullptr;
        }
        for (const JsonValue& w : *weights) {
            float v = 0;
            if (!ReadUnit(w, v)) {
                error = at + ": a weight must be a number from 0 to 1";
                return nullptr;
            }
            data->m_weights.push_back(v);
        }
        float volume = 0;
        const auto vol = frame.find("volume");
        if (vol == frame.end() || !ReadUnit(*vol, volume)) {
            error = at + ": \"volume\" must be a number from 0 to 1";
            return nullptr;
        }
        // One volume per frame, since frameCount() and length() are taken from the size of this
        // list.
        data->m_volumes.push_back(volume);
    }
    return data;
}

std::shared_ptr<LipSyncData> LipSyncData::Decode(std::string_view bytes, const std::string& source) {
    std::string error;
    auto data = Parse(bytes, error);
    if (!data) {
        Debug::LogError("[Content] " + source + ": not lip-sync data: " + error);
        return nullptr;
    }
    // The name is the file name without folder and last extension: "voice/hello.lipsync" gives
    // "hello". With no dot, find_last_of returns npos and the whole file name stays.
    const size_t slash = source.find_last_of('/');
    const std::string file = slash == std::string::npos ? source : source.substr(slash + 1);
    data->SetName(file.substr(0, file.find_last_of('.')));
    return data;
}

std::shared_ptr<LipSyncData> LipSyncData::Create(float frameRate, std::vector<std::string> phonemes,
                                                 std::vector<float> weights, std::vector<float> volumes) {
    // Written as !(x > 0) so that NaN is refused as well. 2 phonemes and 3 volumes need exactly 6
    // weights.
    if (!(frameRate > 0) || weights.size() != phonemes.size() * volumes.size()) return nullptr;
    auto data = std::make_shared<LipSyncData>();
    data->m_frameRate = frameRate;
    data->m_phonemes = std::move(phonemes);
    data->m_weights = std::move(weights);
    data->m_volumes = std::move(volumes);
    return data;
}

// Starting from 0 with a strict comparison gives -1 for an empty or all-zero frame, and the lower
// index on a tie: {0.2, 0.7, 0.7} gives 1.
int LipSyncFrame::Dominant() const {
    int best = -1;
    float strongest = 0;
    for (size_t i = 0; i < weights.size(); ++i)
        if (weights[i] > strongest) {
            strongest = weights[i];
            best = static_cast<int>(i);
        }
    return best;
}

// The view points into the phoneme list of `data`, so it must not outlive that object.
std::string_view LipSyncFrame::DominantName() const {
    const int i = Dominant();
    return i >= 0 && data ? std::string_view(data->phonemes()[static_cast<size_t>(i)]) : std::string_view();
}

}  // namespace Engine
