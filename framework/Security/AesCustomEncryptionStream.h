#pragma once
// A stream wrapper that scrambles the bytes of each whole group of PaddingSize bytes on write
// and restores them on read. It hides content from a casual look only: it is not encryption.
//
// The scramble of a group whose last byte is at b: for each seed p (0 to ShuffleSourceStart - 1)
// the byte at b - p is the seed, and the byte ShuffleSourceStart before the seed is exchanged
// with the one at b - (ShuffleDestinationStart + seed % ShuffleDestinationAreaRange). With 16, 4,
// 8 and 8 the seeds are the last 4 bytes, the sources the 4 before them and the destinations the
// first 8 of the group, so no seed moves and the swaps undone in reverse order restore the group.
//
// Groups are counted from the start of every write, and recognised by the inner stream's position
// on read, so writes and reads should start at multiples of PaddingSize. A read that begins
// elsewhere and meets a group end too soon would reach before its own buffer: it throws
// std::out_of_range instead.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "framework/Security/Stream.h"

namespace Basalt::Security {

struct ShuffleData {
    int sourceIndex = 0;
    int destinationIndex = 0;
    uint8_t sourceValue = 0;
    uint8_t destinationValue = 0;
    std::string ToString() const;
};

class AesCustomEncryptionStream : public Stream {
public:
    static constexpr int PaddingSize = 16;
    static constexpr int ShuffleSourceStart = 4;
    static constexpr int ShuffleDestinationStart = 8;
    static constexpr int ShuffleDestinationAreaRange = 8;

    // The inner stream is not owned and outlives the wrapper; the trace writer is optional.
    explicit AesCustomEncryptionStream(Stream& stream, std::ostream* debugLogStreamWriter = nullptr);

    bool CanRead() const override { return m_stream.CanRead(); }
    bool CanSeek() const override { return m_stream.CanSeek(); }
    bool CanWrite() const override { return m_stream.CanWrite(); }
    int64_t Position() const override { return m_stream.Position(); }
    void SetPosition(int64_t position) override { m_stream.SetPosition(position); }
    int64_t Length() const override { return m_stream.Length(); }
    void SetLength(int64_t length) override { m_stream.SetLength(length); }
    int64_t Seek(int64_t offset, SeekOrigin origin) override { return m_stream.Seek(offset, origin); }
    void Flush() override { m_stream.Flush(); }
    // Closes the wrapper only; the inner stream stays open.
    void Close() override { m_closed = true; }

    void Write(std::span<const uint8_t> buffer, int offset, int count) override;
    int Read(std::span<uint8_t> buffer, int offset, int count) override;

    bool DebugEnable() const { return m_debugLogStreamWriter != nullptr; }
    bool JudgeSwap(int64_t position) const { return position > 0 && position % PaddingSize == 0; }
    using Stream::WriteByte;
    uint8_t GetReadByte(int index) const;
    void WriteByte(int index, uint8_t value);

    void Shuffle(int baseIndex, int p);
    void WriteSwap(int baseIndex);
    void ReadSwap(int baseIndex);

    void DEBUG_Write(const std::string& text);
    void DEBUG_WriteLine(const std::string& text);

private:
    std::string Dump(int source, int destination, int seed, bool swapped) const;
    Stream& m_stream;
    std::vector<uint8_t> m_bufferCache;
    std::ostream* m_debugLogStreamWriter = nullptr;
    bool m_closed = false;
};

}  // namespace Basalt::Security
