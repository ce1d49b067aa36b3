#pragma once
// A photo's picture as a PNG file in the photo folder, named by its link data. A name that
// would leave the folder (edited or damaged save) is treated as no file: nothing is read,
// written or deleted through it.
#include <memory>
#include <optional>
#include <string>

#include "game/Photo/PhotoLinkHandlerBase.h"
#include "game/Utilities/TextureIOHelper.h"

namespace Tarn::PhotographySystem {

class PhotoLinkHandler_FileIO : public PhotoLinkHandlerBase {
public:
    using PhotoLinkHandlerBase::PhotoLinkHandlerBase;

    // The file's path; empty for a missing or unsafe name.
    std::string Path() const;
    // A file, or a picture on its way to it.
    bool Exist() const override;
    // The file is in the photo folder (a picture on its way is not, yet).
    bool IsOnDisk() const override;
    // A picture of this photo is being encoded and written.
    bool IsWriting() const override;
    // Copies the picture and writes it on the file worker; the task completes on the frame loop
    // once the file is written. From the call on, Exist and Load see the new picture.
    // Faults with Engine::NullReferenceException "fileName is null or empty" without a name,
    // and with a runtime error for a refused name or a failed write (the previous file, if
    // any, is then kept as it was).
    Engine::Task<void> Save(const Engine::Texture2D* texture) override;
    // The picture (the one on its way, when it is); faults with Engine::FileNotFoundException
    // "Exception: Target photo path doesn't exist" when there is no file (or the name is
    // refused); none when the file cannot be decoded.
    Engine::Task<std::shared_ptr<Engine::Texture2D>> Load() override;
    void Prefetch() override;
    // Writes the new picture over the file without waiting for it.
    void UpdatePhoto(const Engine::Texture2D* newPhoto) override;
    // Waits for a picture on its way first, so no write lands after the removal. Throws
    // std::runtime_error when the file exists and cannot be removed.
    void Delete() override;

private:
    void LogRefusedName() const;

    std::shared_ptr<const Utilities::TextureIOHelper::PictureWrite> m_write;
};

}  // namespace Tarn::PhotographySystem
