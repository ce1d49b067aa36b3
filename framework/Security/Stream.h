#pragma once
// A byte stream: read, write, position, length, seek, flush and close. MemoryStream keeps its
// bytes in memory. Buffer arguments are checked: an offset and count that do not fit the buffer
// throw std::out_of_range.
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace Basalt::Security {

enum class SeekOrigin { Begin, Current, End };

class Stream {
public:
    virtual ~Stream() = default;
    virtual bool CanRead() const = 0;
    virtual bool CanSeek() const = 0;
    virtual bool CanWrite() const = 0;
    virtual int64_t Position() const = 0;
    virtual void SetPosition(int64_t position) = 0;
    virtual int64_t Length() const = 0;
    virtual void SetLength(int64_t length) = 0;
    virtual int64_t Seek(int64_t offset, SeekOrigin origin) = 0;
    // Up to `count` bytes into buffer[offset...]; the number read, 0 at the end.
    virtual int Read(std::span<uint8_t> buffer, int offset, int count) = 0;
    virtual void Write(std::span<const uint8_t> buffer, int offset, int count) = 0;
    virtual void Flush() {}
    virtual void Close() {}

    // The next byte, or -1 at the end.
    int ReadByte();
    void WriteByte(uint8_t value);

protected:
    static void CheckRange(size_t bufferSize, int offset, int count);
};

class MemoryStream : public Stream {
public:
    MemoryStream() = default;
    explicit MemoryStream(std::vector<uint8_t> bytes) : m_bytes(std::move(bytes)) {}

    bool CanRead() const override { return !m_closed; }
    bool CanSeek() const override { return !m_closed; }
    bool CanWrite() const override { return !m_closed; }
    int64_t Position() const override { return m_position; }
    void SetPosition(int64_t position) override;
    int64_t Length() const override { return static_cast<int64_t>(m_bytes.size()); }
    void SetLength(int64_t length) override;
    int64_t Seek(int64_t offset, SeekOrigin origin) override;
    int Read(std::span<uint8_t> buffer, int offset, int count) override;
    void Write(std::span<const uint8_t> buffer, int offset, int count) override;
    void Close() override { m_closed = true; }

    bool IsClosed() const { return m_closed; }
    const std::vector<uint8_t>& Bytes() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
    int64_t m_position = 0;
    bool m_closed = false;
};

}  // namespace Basalt::Security
