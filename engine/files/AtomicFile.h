#pragma once
// Whole-file writes that never leave a half-written file behind: the bytes go to a temporary
// file beside the target, are flushed to the device, and the temporary file is renamed over
// the target. A crash at any point leaves either the old or the new contents.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::AtomicFile {

// The temporary file used while writing `path`. It is created afresh (never through a link
// planted there); a stale one left by a crash is removed by the next write.
std::filesystem::path TempPathFor(const std::filesystem::path& path);

// Writes `bytes` as the whole content of `path`. On failure the target is untouched (unless
// only the final flush of the folder failed, which `error` then says), the temporary file is
// removed, and `error` (when given) says why.
bool Write(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);
// The same without flushing to the device: still never half-written when the process ends, but a
// power cut may leave the old contents or none. For indexes that are rebuilt when lost.
bool WriteUnflushed(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);

// The same, with the flush to the device done on the file worker's flush thread: the frame does
// not wait for a slow disk. The file is replaced before this returns, so a process that ends at
// any moment after it leaves the new contents; only a power cut before the flush has run may
// leave the old ones (ext4 writes the data of a file renamed over another before the rename).
// Flushes of one file waiting together are done once.
bool WriteFlushedLater(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);
// Returns when every flush queued so far has run.
void WaitForFlushes();
// What the flushes run since the last call could not do (one line per file), taken out.
std::vector<std::string> TakeFlushFailures();

// Reads the whole of `path` into `out`. False with `error` set when the file cannot be opened
// or read (a missing file included: callers check existence themselves).
bool Read(const std::filesystem::path& path, std::string& out, std::string* error = nullptr);

// Removes the file (or link) at `path`, never a folder. True when nothing is there any more;
// false with `error` set otherwise.
bool Remove(const std::filesystem::path& path, std::string* error = nullptr);

}  // namespace Engine::AtomicFile
