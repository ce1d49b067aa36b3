/*
 * Passes bytes to and from an underlying stream and swaps some positions inside each full group of
 * PaddingSize bytes; bytes move but keep their values. Write and Read collect a call's bytes in
 * m_bufferCache, swap there and hand the result on at the end. The last bytes of a group are seeds
 * that choose the swap partners, and as no swap touches a seed, reading finds the same pairs and
 * undoes them in reverse order.
 */
#include "framework/Security/AesCustomEncryptionStream.h"

#include <stdexcept>

#include "engine/core/Format.h"

namespace Basalt::Security {

// Counted back from a group's last byte, seeds lie 0 to ShuffleSourceStart - 1 away and sources
// ShuffleSourceStart to 2 * ShuffleSourceStart - 1. An overlap with the destinations could move a
// seed or a source, and reading would no longer retrace the swaps.
static_assert(AesCustomEncryptionStream::ShuffleSourceStart * 2 <=
                  AesCustomEncryptionStream::ShuffleDestinationStart,
              "sources must lie between the seeds and the destinations");
// The farthest destination lies ShuffleDestinationStart + ShuffleDestinationAreaRange - 1 back,
// which may at most be the group's first byte.
static_assert(AesCustomEncryptionStream::ShuffleDestinationStart +
                      AesCustomEncryptionStream::ShuffleDestinationAreaRange <=
                  AesCustomEncryptionStream::PaddingSize,
              "destinations must stay inside the group");

std::string ShuffleData::ToString() const {
    return Engine::Format("sourceIndex:{0}, sourceValue:{1}, destinationIndex:{2}, destinationValue:{3}",
                          sourceIndex, static_cast<int>(sourceValue), destinationIndex,
                          static_cast<int>(destinationValue));
}

AesCustomEncryptionStream::AesCustomEncryptionStream(Stream& stream, std::ostream* debugLogStreamWriter)
    : m_stream(stream), m_debugLogStreamWriter(debugLogStreamWriter) {
    if (DebugEnable()) DEBUG_WriteLine(Engine::Format("**FileSize:[{0}]**", m_stream.Length()));
}

uint8_t AesCustomEncryptionStream::GetReadByte(int index) const {
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    if (index < 0 || static_cast<size_t>(index) >= m_bufferCache.size())
        throw std::out_of_range("scramble index outside the buffer");
    return m_bufferCache[static_cast<size_t>(index)];
}

void AesCustomEncryptionStream::WriteByte(int index, uint8_t value) {
    if (index < 0 || static_cast<size_t>(index) >= m_bufferCache.size())
        throw std::out_of_range("scramble index outside the buffer");
    m_bufferCache[static_cast<size_t>(index)] = value;
}

// The marks follow the values, not the places. With 7 at the source and 9 at the destination,
// [s](7) and [d](9) trade places in the dump made after the swap.
std::string AesCustomEncryptionStream::Dump(int source, int destination, int seed, bool swapped) const {
    std::string s = "[";
    for (size_t i = 0; i < m_bufferCache.size(); ++i) {
        if (i) s += ",";
        const int v = m_bufferCache[i];
        const int at = static_cast<int>(i);
        const bool asSource = swapped ? at == destination : at == source;
        const bool asDestination = swapped ? at == source : at == destination;
        if (at == seed)
            s += Engine::Format("[s][{0}]", v);
        else if (asSource)
            s += Engine::Format("[s]({0})", v);
        else if (asDestination)
            s += Engine::Format("[d]({0})", v);
        else
            s += std::to_string(v);
    }
    return s + "]";
}

void AesCustomEncryptionStream::Shuffle(int baseIndex, int p) {
    const int seedIndex = baseIndex - p;
    const uint8_t seed = GetReadByte(seedIndex);
    // The remainder keeps the distance within the destination area for any seed byte.
    const int swap = ShuffleDestinationStart + seed % ShuffleDestinationAreaRange;
    ShuffleData data;
    data.sourceIndex = seedIndex - ShuffleSourceStart;
    data.destinationIndex = baseIndex - swap;
    data.sourceValue = GetReadByte(data.sourceIndex);
    data.destinationValue = GetReadByte(data.destinationIndex);
    const bool trace = DebugEnable();
    std::string before;
    if (trace) {
        DEBUG_WriteLine("--------------------------------");
        DEBUG_WriteLine(Engine::Format("Shuffle[{0}] ", p));
        DEBUG_WriteLine(Engine::Format("  baseIndex:[{0}], swap:[{1}], seed:[{2}]", baseIndex, swap,
                                       static_cast<int>(seed)));
        DEBUG_WriteLine(Engine::Format("  sourceIndex:[{0}]", data.sourceIndex));
        DEBUG_WriteLine(Engine::Format("  destinationIndex:[{0}]", data.destinationIndex));
        // Has to be taken before the two writes below; it walks the whole cache, hence only when
        // tracing.
        before = Dump(data.sourceIndex, data.destinationIndex, seedIndex, false);
    }
    WriteByte(data.sourceIndex, data.destinationValue);
    WriteByte(data.destinationIndex, data.sourceValue);
    if (trace) {
        DEBUG_WriteLine("Shuffle Result");
        DEBUG_WriteLine(before);
        DEBUG_WriteLine("↓");
        DEBUG_WriteLine(Dump(data.sourceIndex, data.destinationIndex, seedIndex, true));
    }
}

void AesCustomEncryptionStream::WriteSwap(int baseIndex) {
    for (int p = 0; p < ShuffleSourceStart; ++p) Shuffle(baseIndex, p);
}

// Runs backwards because two seeds may pick the same destination. With sources A, B and shared
// destination C, writing gives C, A, B; undoing p = 1 first gives C, B, A, and then p = 0 restores
// A, B, C.
void AesCustomEncryptionStream::ReadSwap(int baseIndex) {
    for (int p = ShuffleSourceStart - 1; p >= 0; --p) Shuffle(baseIndex, p);
}

void AesCustomEncryptionStream::Write(std::span<const uint8_t> buffer, int offset, int count) {
    if (count < 0 || static_cast<size_t>(count) > buffer.size())
        throw std::out_of_range("count does not fit the buffer");
    if (m_closed) throw std::logic_error("stream closed");
    m_bufferCache.clear();
    if (DebugEnable()) {
        DEBUG_WriteLine("Write");
        DEBUG_WriteLine(Engine::Format("  offset:{0}, count:{1}", offset, count));
        DEBUG_WriteLine("  buffer:");
        std::string line = "  [";
        for (size_t i = 0; i < buffer.size(); ++i) line += (i ? "," : "") + std::to_string(buffer[i]);
        DEBUG_WriteLine(line + "]");
    }
    // The first `count` bytes are taken whatever the offset, as stored files expect.
    for (int i = 0; i < count; ++i) {
        m_bufferCache.push_back(buffer[static_cast<size_t>(i)]);
        // Here i is the last index of a full group, counted from the start of this call's buffer.
        // A shorter rest at the end is written unswapped.
        if ((i + 1) % PaddingSize == 0) WriteSwap(i);
    }
    // Written only now, since a swap changes bytes collected earlier in the group.
    for (uint8_t b : m_bufferCache) m_stream.WriteByte(b);
    if (DebugEnable()) DEBUG_WriteLine("");
}

int AesCustomEncryptionStream::Read(std::span<uint8_t> buffer, int offset, int count) {
    if (count < 0 || static_cast<size_t>(count) > buffer.size())
        throw std::out_of_range("count does not fit the buffer");
    if (m_closed) throw std::logic_error("stream closed");
    m_bufferCache.clear();
    if (DebugEnable()) {
        DEBUG_WriteLine("Read");
        DEBUG_WriteLine(Engine::Format("  offset:{0}, count:{1}", offset, count));
    }
    int read = 0;
    for (int i = 0; i < count; ++i) {
        const int b = m_stream.ReadByte();
        if (b < 0) {
            // Past the end of the stream the buffer is filled with zeros, which are not counted in
            // the result and trigger no swap.
            m_bufferCache.push_back(0);
            continue;
        }
        m_bufferCache.push_back(static_cast<uint8_t>(b));
        ++read;
        // The position decides when a group ends, but the swaps reach back from i in this call's
        // cache, so a group should be read whole within one call.
        if (JudgeSwap(m_stream.Position())) ReadSwap(i);
    }
    // Bytes land from the start of the buffer; offset only appears in the trace.
    for (int i = 0; i < count; ++i) buffer[static_cast<size_t>(i)] = m_bufferCache[static_cast<size_t>(i)];
    if (DebugEnable()) {
        DEBUG_WriteLine("Read End");
        std::string line = "[";
        for (int i = 0; i < count; ++i)
            line += (i ? "," : "") + std::to_string(buffer[static_cast<size_t>(i)]);
        DEBUG_WriteLine(line + "]");
        DEBUG_WriteLine("");
    }
    return read;
}

void AesCustomEncryptionStream::DEBUG_Write(const std::string& text) {
    if (m_debugLogStreamWriter) *m_debugLogStreamWriter << text;
}

void AesCustomEncryptionStream::DEBUG_WriteLine(const std::string& text) {
    if (m_debugLogStreamWriter) *m_debugLogStreamWriter << text << '\n';
}

}  // namespace Basalt::Security
