/*
 * Implements the single-byte helpers and range check shared by streams, and a memory stream whose
 * reads and writes move one common position.
 */
#include "framework/Security/Stream.h"

#include <algorithm>
#include <cstring>

namespace Basalt::Security {

int Stream::ReadByte() {
    uint8_t b = 0;
    return Read(std::span<uint8_t>(&b, 1), 0, 1) == 1 ? b : -1;
}

void Stream::WriteByte(uint8_t value) {
    Write(std::span<const uint8_t>(&value, 1), 0, 1);
}

// The signs are tested before the casts, which would turn a negative value into a huge one.
void Stream::CheckRange(size_t bufferSize, int offset, int count) {
    if (offset < 0 || count < 0 || static_cast<size_t>(offset) + static_cast<size_t>(count) > bufferSize)
        throw std::out_of_range("offset and count do not fit the buffer");
}

// A position past the end is allowed: reads there return 0, and a write fills the gap with zeros.
void MemoryStream::SetPosition(int64_t position) {
    if (position < 0) throw std::out_of_range("negative stream position");
    m_position = position;
}

void MemoryStream::SetLength(int64_t length) {
    if (length < 0) throw std::out_of_range("negative stream length");
    m_bytes.resize(static_cast<size_t>(length));
    // Shrinking pulls the position back to the new end; growing adds zero bytes and leaves it
    // alone.
    m_position = std::min(m_position, length);
}

int64_t MemoryStream::Seek(int64_t offset, SeekOrigin origin) {
    const int64_t base = origin == SeekOrigin::Begin     ? 0
                         : origin == SeekOrigin::Current ? m_position
                                                         : Length();
    // An offset of -4 from End lands four bytes before the end; a negative target throws and
    // leaves the position unchanged.
    SetPosition(base + offset);
    return m_position;
}

int MemoryStream::Read(std::span<uint8_t> buffer, int offset, int count) {
    CheckRange(buffer.size(), offset, count);
    if (m_closed) throw std::logic_error("stream closed");
    const int64_t left = std::max<int64_t>(0, Length() - m_position);
    const int n = static_cast<int>(std::min<int64_t>(left, count));
    if (n > 0) std::memcpy(buffer.data() + offset, m_bytes.data() + m_position, static_cast<size_t>(n));
    m_position += n;
    return n;
}

void MemoryStream::Write(std::span<const uint8_t> buffer, int offset, int count) {
    CheckRange(buffer.size(), offset, count);
    if (m_closed) throw std::logic_error("stream closed");
    const size_t end = static_cast<size_t>(m_position) + static_cast<size_t>(count);
    // With 3 bytes stored and the position at 5, writing 2 grows the vector to 7, with zeros at 3
    // and 4.
    if (end > m_bytes.size()) m_bytes.resize(end);
    if (count > 0)
        std::memcpy(m_bytes.data() + m_position, buffer.data() + offset, static_cast<size_t>(count));
    m_position = static_cast<int64_t>(end);
}

}  // namespace Basalt::Security
