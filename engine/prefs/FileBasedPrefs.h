#pragma once
// A key/value store of texts and 32-bit integers kept in one named file, for data that must
// survive restarts (saves). One object per file; the file is read when the object is made.
//
// - With automatic saving on, every change writes the whole file at once, atomically
//   (AtomicFile: temporary file, rename, then a flush off the frame), so a crash leaves the old
//   file or the new one.
// - With scrambling on, the body is turned into bytes that do not read as text. This only keeps
//   the file from being edited by accident: it is no protection and uses no secret.
// - A missing file is an empty store. An unreadable one (truncated, foreign bytes) is logged
//   once, copied aside (KeepAside) before anything can overwrite it, and read as empty.
// - A file that exists but cannot be read (permissions, I/O error, no descriptors left), or is
//   unreadable and cannot be copied aside, makes the store read-only for the session: one
//   error line, the store reads as empty, and nothing ever overwrites the file.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

class FileBasedPrefs {
public:
    struct Settings {
        std::filesystem::path folder;  // the folder of the file (created on the first save)
        std::string fileName;          // used as given: no extension is added
        bool autoSave = true;
        bool scramble = true;
    };

    explicit FileBasedPrefs(Settings settings);
    FileBasedPrefs(const FileBasedPrefs&) = delete;
    FileBasedPrefs& operator=(const FileBasedPrefs&) = delete;

    const Settings& GetSettings() const { return m_settings; }
    std::filesystem::path FilePath() const { return m_settings.folder / m_settings.fileName; }

    // True when the file could not be read or kept aside: Save then writes nothing.
    bool IsReadOnly() const { return m_readOnly; }
    // From now on nothing is written to the file; logs one error line saying `why` (the
    // sentence "<file> exists but <why>; ...").
    void MakeReadOnly(const std::string& why);

    bool HasKey(std::string_view key) const;
    // The text stored under the key; nothing when absent or when the key holds an integer.
    std::optional<std::string> GetString(std::string_view key) const;
    // The integer stored under the key; nothing when absent or when the key holds a text.
    std::optional<int> GetInt(std::string_view key) const;

    // With automatic saving on, false when the change could not be written (it stays in
    // memory); true otherwise.
    bool SetString(std::string_view key, std::string_view value);
    bool SetInt(std::string_view key, int value);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

    // Writes the whole file. False when the write failed (logged) or the store is read-only;
    // the file on disk then keeps its previous contents and the values stay in memory.
    bool Save();

    // Copies the file as it is on disk to a new name beside it ("<file>.damaged", then
    // "<file>.damaged.1", ...) so that a damaged save is never lost; the copy's path, or nothing
    // when there is no file or the copy failed. Logs nothing: the caller reports the damage.
    std::optional<std::filesystem::path> KeepAside();

    // Drops a key from memory without writing: a damaged value that has been kept aside reads
    // as absent from now on, and the next save leaves it out.
    void Forget(std::string_view key);

    // The file's bytes for these entries (used by Save; exposed for measuring).
    std::string Serialize() const;

    // How files are written; AtomicFile::WriteFlushedLater unless replaced. Tests replace it to
    // simulate a crash in the middle of a write; null restores the default.
    using Writer =
        std::function<bool(const std::filesystem::path& path, std::string_view bytes, std::string* error)>;
    static void SetWriter(Writer writer);

private:
    using Value = std::variant<std::string, int>;

    void Load();
    bool Changed();

    Settings m_settings;
    std::map<std::string, Value, std::less<>> m_entries;
    bool m_readOnly = false;
};

}  // namespace Engine
