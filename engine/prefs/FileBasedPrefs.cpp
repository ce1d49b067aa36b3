#include "engine/prefs/FileBasedPrefs.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

#include "engine/core/Debug.h"
#include "engine/core/Format.h"
#include "engine/files/AtomicFile.h"

namespace Engine {
namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// First line of every file; the last letter says whether the body is scrambled, so a file
// stays readable when the setting changes.
constexpr std::string_view kMagic = "TARNPREFS 1 ";
constexpr char kScrambled = 'S';
constexpr char kPlain = 'P';

FileBasedPrefs::Writer& CurrentWriter() {
    static FileBasedPrefs::Writer writer;
    return writer;
}

// A position-dependent XOR: its own inverse, no key.
void Scramble(std::string& bytes, size_t offset) {
    for (size_t i = 0; i < bytes.size(); ++i) {
        size_t n = offset + i;
        bytes[i] = static_cast<char>(static_cast<uint8_t>(bytes[i]) ^ static_cast<uint8_t>(0xA7 + n * 0x1F));
    }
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
    const fs::path path = FilePath();
    std::error_code ec;
    if (!fs::exists(path, ec)) return;
    std::string text;
    try {
        std::ifstream in(path, std::ios::binary);
        if (!in) throw std::runtime_error("cannot open the file");
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad()) throw std::runtime_error("cannot read the file");

        size_t eol = text.find('\n');
        if (eol != kMagic.size() + 1 || text.compare(0, kMagic.size(), kMagic) != 0)
            throw std::runtime_error("not a preferences file");
        char mode = text[kMagic.size()];
        if (mode != kScrambled && mode != kPlain) throw std::runtime_error("not a preferences file");
        std::string body = text.substr(eol + 1);
        if (mode == kScrambled) Scramble(body, 0);

        json root = json::parse(body);
        if (!root.is_object()) throw std::runtime_error("the top level is not an object");
        for (auto& [key, value] : root.items()) {
            if (value.is_string()) {
                m_entries.emplace(key, value.get<std::string>());
            } else if (value.is_number_integer()) {
                auto v = value.get<int64_t>();
                if (v < INT32_MIN || v > INT32_MAX) throw std::runtime_error("integer out of range: " + key);
                m_entries.emplace(key, static_cast<int>(v));
            } else {
                throw std::runtime_error("bad value for key " + key);
            }
        }
    } catch (const std::exception& e) {
        m_entries.clear();
        auto copy = KeepAside();
        Debug::LogError(Format("[FileBasedPrefs] {0} is unreadable ({1}); starting empty. {2}", path.string(),
                               e.what(),
                               copy ? "The damaged file is kept at " + copy->string() + "."
                                    : std::string("The damaged file could not be copied aside.")));
    }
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

void FileBasedPrefs::SetString(std::string_view key, std::string_view value) {
    auto it = m_entries.find(key);
    if (it == m_entries.end())
        m_entries.emplace(std::string(key), std::string(value));
    else
        it->second = std::string(value);
    Changed();
}

void FileBasedPrefs::SetInt(std::string_view key, int value) {
    auto it = m_entries.find(key);
    if (it == m_entries.end())
        m_entries.emplace(std::string(key), value);
    else
        it->second = value;
    Changed();
}

void FileBasedPrefs::DeleteKey(std::string_view key) {
    auto it = m_entries.find(key);
    if (it == m_entries.end()) return;
    m_entries.erase(it);
    Changed();
}

void FileBasedPrefs::DeleteAll() {
    m_entries.clear();
    Changed();
}

void FileBasedPrefs::Forget(std::string_view key) {
    auto it = m_entries.find(key);
    if (it != m_entries.end()) m_entries.erase(it);
}

void FileBasedPrefs::Changed() {
    if (m_settings.autoSave) Save();
}

std::string FileBasedPrefs::Serialize() const {
    json root = json::object();
    for (const auto& [key, value] : m_entries) {
        if (auto s = std::get_if<std::string>(&value))
            root[key] = *s;
        else
            root[key] = std::get<int>(value);
    }
    std::string body = root.dump(-1, ' ', false, json::error_handler_t::replace);
    if (m_settings.scramble) Scramble(body, 0);
    std::string out(kMagic);
    out += m_settings.scramble ? kScrambled : kPlain;
    out += '\n';
    out += body;
    return out;
}

bool FileBasedPrefs::Save() {
    const fs::path path = FilePath();
    std::error_code ec;
    fs::create_directories(m_settings.folder, ec);
    std::string error;
    const std::string bytes = Serialize();
    const Writer& writer = CurrentWriter();
    bool ok = writer ? writer(path, bytes, &error) : AtomicFile::Write(path, bytes, &error);
    if (!ok)
        Debug::LogError(Format("[FileBasedPrefs] could not save {0} ({1}); the previous file is kept.",
                               path.string(), error));
    return ok;
}

std::optional<fs::path> FileBasedPrefs::KeepAside() {
    const fs::path path = FilePath();
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    fs::path copy = path;
    copy += ".damaged";
    for (int n = 1; fs::exists(copy, ec); ++n) {
        if (n > 1000) return std::nullopt;
        copy = path;
        copy += ".damaged." + std::to_string(n);
    }
    if (!fs::copy_file(path, copy, ec)) return std::nullopt;
    return copy;
}

}  // namespace Engine
