#include "engine/prefs/FileBasedPrefs.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/files/AtomicFile.h"
#include "engine/loop/WorldReset.h"

namespace Engine {
namespace fs = std::filesystem;

namespace {

// First line of every file; the last letter says whether the body is scrambled, so a file
// stays readable when the setting changes.
constexpr std::string_view kMagic = "TARNPREFS 1 ";
constexpr char kScrambled = 'S';
constexpr char kPlain = 'P';

FileBasedPrefs::Writer& CurrentWriter() {
    static FileBasedPrefs::Writer writer;
    [[maybe_unused]] static const bool reset =
        WorldReset::Register([] { writer = FileBasedPrefs::Writer(); });
    return writer;
}

// A position-dependent XOR: its own inverse, no key. The byte at position n is XORed with
// 0xA7 + n * 0x1F (mod 256), a pattern that repeats every 256 bytes, so it is applied eight
// bytes at a time from one period of it (and the start of the next).
constexpr std::array<uint8_t, 256 + 8> MakeScramblePattern() {
    std::array<uint8_t, 256 + 8> t{};
    for (size_t n = 0; n < t.size(); ++n) t[n] = static_cast<uint8_t>(0xA7 + n * 0x1F);
    return t;
}
constexpr auto kScramblePattern = MakeScramblePattern();

void Scramble(char* bytes, size_t size, size_t offset) {
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        uint64_t word, mask;
        std::memcpy(&word, bytes + i, 8);
        std::memcpy(&mask, kScramblePattern.data() + ((offset + i) & 255), 8);
        word ^= mask;
        std::memcpy(bytes + i, &word, 8);
    }
    for (; i < size; ++i) bytes[i] = static_cast<char>(bytes[i] ^ kScramblePattern[(offset + i) & 255]);
}
void Scramble(std::string& bytes, size_t offset) {
    Scramble(bytes.data(), bytes.size(), offset);
}

// The body: one entry per line, "<kind><key length>:<key><value length>:<value>\n", kind 's'
// for a text and 'i' for an integer in decimal. Lengths make any key or text safe to store.
void Append(std::string& out, char kind, std::string_view key, std::string_view value) {
    out += kind;
    out += std::to_string(key.size());
    out += ':';
    out += key;
    out += std::to_string(value.size());
    out += ':';
    out += value;
    out += '\n';
}

std::string_view TakeCounted(std::string_view body, size_t& pos) {
    size_t colon = body.find(':', pos);
    if (colon == std::string_view::npos || colon == pos || colon - pos > 10)
        throw std::runtime_error("bad length");
    size_t length = 0;
    for (size_t i = pos; i < colon; ++i) {
        if (body[i] < '0' || body[i] > '9') throw std::runtime_error("bad length");
        length = length * 10 + static_cast<size_t>(body[i] - '0');
    }
    pos = colon + 1;
    if (length > body.size() - pos) throw std::runtime_error("the file ends inside an entry");
    std::string_view piece = body.substr(pos, length);
    pos += length;
    return piece;
}

void Parse(std::string_view body,
           std::map<std::string, std::variant<std::string, int>, std::less<>>& entries) {
    size_t pos = 0;
    while (pos < body.size()) {
        char kind = body[pos++];
        if (kind != 's' && kind != 'i') throw std::runtime_error("bad entry kind");
        std::string key(TakeCounted(body, pos));
        std::string_view value = TakeCounted(body, pos);
        if (pos >= body.size() || body[pos++] != '\n')
            throw std::runtime_error("the file ends inside an entry");
        if (kind == 's') {
            entries.insert_or_assign(std::move(key), std::string(value));
            continue;
        }
        int number = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), number);
        if (ec != std::errc() || end != value.data() + value.size() || value.empty())
            throw std::runtime_error("bad integer for key " + key);
        entries.insert_or_assign(std::move(key), number);
    }
}

// The file's bytes for these entries, in place of `out`'s contents.
void SerializeEntries(const std::map<std::string, std::variant<std::string, int>, std::less<>>& entries,
                      bool scramble, std::string& out) {
    size_t bytes = kMagic.size() + 2;
    for (const auto& [key, value] : entries)
        bytes +=
            key.size() + 32 + (std::holds_alternative<std::string>(value) ? std::get<0>(value).size() : 0);
    out.clear();
    out.reserve(bytes);
    out += kMagic;
    out += scramble ? kScrambled : kPlain;
    out += '\n';
    const size_t bodyStart = out.size();
    for (const auto& [key, value] : entries) {
        if (auto s = std::get_if<std::string>(&value))
            Append(out, 's', key, *s);
        else
            Append(out, 'i', key, std::to_string(std::get<int>(value)));
    }
    if (scramble) Scramble(out.data() + bodyStart, out.size() - bodyStart, 0);
}

}  // namespace

void FileBasedPrefs::SetWriter(Writer writer) {
    CurrentWriter() = std::move(writer);
}

FileBasedPrefs::FileBasedPrefs(Settings settings) : m_settings(std::move(settings)) {
    Load();
}

void FileBasedPrefs::Load() {
    m_entries.clear();
    m_readOnly = false;
    const fs::path path = FilePath();
    std::error_code ec;
    const bool exists = fs::exists(path, ec);
    if (ec) {
        MakeReadOnly(Format("its existence cannot be checked ({0})", ec.message()));
        return;
    }
    if (!exists) return;
    std::string text, why;
    if (!AtomicFile::Read(path, text, &why)) {
        MakeReadOnly(why);
        return;
    }
    try {
        size_t eol = text.find('\n');
        if (eol != kMagic.size() + 1 || text.compare(0, kMagic.size(), kMagic) != 0)
            throw std::runtime_error("not a preferences file");
        char mode = text[kMagic.size()];
        if (mode != kScrambled && mode != kPlain) throw std::runtime_error("not a preferences file");
        std::string body = text.substr(eol + 1);
        if (mode == kScrambled) Scramble(body, 0);

        Parse(body, m_entries);
    } catch (const std::exception& e) {
        m_entries.clear();
        auto copy = KeepAside();
        if (!copy) {
            MakeReadOnly(Format("it is unreadable ({0}) and could not be copied aside", e.what()));
            return;
        }
        Debug::LogError(Format(
            "[FileBasedPrefs] {0} is unreadable ({1}); starting empty. The damaged file is kept at {2}.",
            path.string(), e.what(), copy->string()));
    }
}

void FileBasedPrefs::MakeReadOnly(const std::string& why) {
    m_readOnly = true;
    Debug::LogError(Format(
        "[FileBasedPrefs] {0} exists but {1}; nothing is saved to it this session, so it is kept as it is.",
        FilePath().string(), why));
}

bool FileBasedPrefs::HasKey(std::string_view key) const {
    return m_entries.find(key) != m_entries.end();
}

std::optional<std::string> FileBasedPrefs::GetString(std::string_view key) const {
    auto it = m_entries.find(key);
    if (it == m_entries.end()) return std::nullopt;
    if (auto s = std::get_if<std::string>(&it->second)) return *s;
    return std::nullopt;
}

std::optional<int> FileBasedPrefs::GetInt(std::string_view key) const {
    auto it = m_entries.find(key);
    if (it == m_entries.end()) return std::nullopt;
    if (auto v = std::get_if<int>(&it->second)) return *v;
    return std::nullopt;
}

bool FileBasedPrefs::SetString(std::string_view key, std::string_view value) {
    auto it = m_entries.find(key);
    if (it == m_entries.end())
        m_entries.emplace(std::string(key), std::string(value));
    else if (auto text = std::get_if<std::string>(&it->second))
        text->assign(value);  // keeps the text's storage: a record is rewritten at about its size
    else
        it->second = std::string(value);
    return Changed();
}

bool FileBasedPrefs::SetInt(std::string_view key, int value) {
    auto it = m_entries.find(key);
    if (it == m_entries.end())
        m_entries.emplace(std::string(key), value);
    else
        it->second = value;
    return Changed();
}

bool FileBasedPrefs::DeleteKey(std::string_view key) {
    auto it = m_entries.find(key);
    if (it == m_entries.end()) return true;
    m_entries.erase(it);
    return Changed();
}

bool FileBasedPrefs::DeleteAll() {
    m_entries.clear();
    return Changed();
}

void FileBasedPrefs::Forget(std::string_view key) {
    auto it = m_entries.find(key);
    if (it != m_entries.end()) m_entries.erase(it);
}

bool FileBasedPrefs::Changed() {
    return !m_settings.autoSave || Save();
}

std::string FileBasedPrefs::Serialize() const {
    std::string out;
    SerializeEntries(m_entries, m_settings.scramble, out);
    return out;
}

bool FileBasedPrefs::Save() {
    // Said once when the store was opened; the values live on in memory for this session.
    if (m_readOnly) return false;
    const fs::path path = FilePath();
    std::error_code ec;
    fs::create_directories(m_settings.folder, ec);
    std::string error;
    // Built in storage kept from the last save: a save of a large file allocates nothing.
    static std::string fileBytes;
    SerializeEntries(m_entries, m_settings.scramble, fileBytes);
    const std::string_view bytes = fileBytes;
    const Writer& writer = CurrentWriter();
    // The flush to the device runs off the frame: a save never waits for a slow disk.
    bool ok = writer ? writer(path, bytes, &error) : AtomicFile::WriteFlushedLater(path, bytes, &error);
    for (const std::string& failure : AtomicFile::TakeFlushFailures())
        Debug::LogError("[FileBasedPrefs] an earlier save may not have reached the device: " + failure);
    if (!ok)
        Debug::LogError(Format("[FileBasedPrefs] could not save {0} ({1}); the previous file is kept.",
                               path.string(), error));
    return ok;
}

std::optional<fs::path> FileBasedPrefs::KeepAside() {
    const fs::path path = FilePath();
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::string bytes;
    if (!AtomicFile::Read(path, bytes)) return std::nullopt;
    fs::path copy = path;
    copy += ".damaged";
    for (int n = 1; fs::exists(copy, ec) || fs::is_symlink(copy, ec); ++n) {
        if (n > 1000) return std::nullopt;
        copy = path;
        copy += ".damaged." + std::to_string(n);
    }
    if (!AtomicFile::Write(copy, bytes)) return std::nullopt;
    return copy;
}

}  // namespace Engine
