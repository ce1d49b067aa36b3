/*
 * Turns the file name in the link data into a path and carries out the picture's operations on it
 * through TextureIOHelper. m_write holds the last queued write, and until that is done it stands
 * in for the file in Exist and Load. The path is worked out anew on each call, so a changed name
 * takes effect at once.
 */
#include "game/Photo/PhotoLinkHandler_FileIO.h"

#include <filesystem>
#include <system_error>

#include "engine/async/NextFrame.h"
#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Object.h"
#include "engine/files/AtomicFile.h"
#include "game/Photo/PhotoPathHelper.h"
#include "game/Utilities/TextureIOHelper.h"

namespace Tarn::PhotographySystem {

std::string PhotoLinkHandler_FileIO::Path() const {
    if (!m_data) return {};
    // A refused name gives the same empty path as a missing link, and the other methods take it as
    // no file.
    return PhotoPathHelper::PhotoPath(m_data->photoName).value_or(std::string());
}

bool PhotoLinkHandler_FileIO::Exist() const {
    return IsWriting() || IsOnDisk();
}

bool PhotoLinkHandler_FileIO::IsOnDisk() const {
    std::string path = Path();
    std::error_code ec;
    // The error_code overload answers false on a file-system error instead of throwing.
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

bool PhotoLinkHandler_FileIO::IsWriting() const {
    return m_write && !m_write->IsDone();
}

void PhotoLinkHandler_FileIO::LogRefusedName() const {
    Engine::Debug::LogError("Photo file name refused (outside the photo folder): " + m_data->photoName);
}

Engine::Task<void> PhotoLinkHandler_FileIO::Save(const Engine::Texture2D* texture) {
    if (!m_data || m_data->photoName.empty())
        throw Engine::NullReferenceException("fileName is null or empty");
    std::string path = Path();
    if (path.empty()) {
        LogRefusedName();
        throw std::runtime_error("Photo file name refused: " + m_data->photoName);
    }
    Engine::Debug::Log("Save photo to disk: " + path);
    std::shared_ptr<const Utilities::TextureIOHelper::PictureWrite> write =
        Utilities::TextureIOHelper::QueueTex2DPNG(texture, path);
    if (!write) throw std::runtime_error("The picture was not written to " + path);
    // Stored before the co_await so that Exist and Load see the picture while it is being written.
    // This is a copy, because the local pointer is moved into the awaited task.
    m_write = write;
    // Awaited through its own task, which touches nothing of the handler: the handler may be gone
    // by the time the file is written.
    co_await Utilities::TextureIOHelper::AwaitPictureWrite(std::move(write));
}

Engine::Task<std::shared_ptr<Engine::Texture2D>> PhotoLinkHandler_FileIO::Load() {
    if (m_data && !m_data->photoName.empty() && Path().empty()) LogRefusedName();
    // Comes before the disk check: during a write the file may be absent or still hold the
    // previous picture.
    if (IsWriting()) co_return Utilities::TextureIOHelper::TextureOf(*m_write);
    if (!Exist()) throw Engine::FileNotFoundException("Exception: Target photo path doesn't exist");
    co_return co_await Utilities::TextureIOHelper::LoadTex2DViaWebRequest_Async(Path());
}

void PhotoLinkHandler_FileIO::Prefetch() {
    // During a write Load takes the texture from m_write, so there is nothing to read ahead.
    if (!IsWriting() && IsOnDisk()) Utilities::TextureIOHelper::PrefetchTex2D(Path());
}

void PhotoLinkHandler_FileIO::UpdatePhoto(const Engine::Texture2D* newPhoto) {
    Save(newPhoto).Forget();
}

void PhotoLinkHandler_FileIO::Delete() {
    if (IsWriting()) Utilities::TextureIOHelper::WaitForPictureWrites();
    std::string path = Path();
    if (path.empty()) return;
    // Drops what Prefetch may have read from this path, so it does not outlive the file.
    Utilities::TextureIOHelper::ForgetPrefetchedTex2D(path);
    std::string error;
    if (!Engine::AtomicFile::Remove(path, &error)) throw std::runtime_error(error);
}

}  // namespace Tarn::PhotographySystem
