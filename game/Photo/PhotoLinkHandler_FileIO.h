#pragma once
// A photo's picture as a PNG file in the photo folder, named by its link data. A name that
// would leave the folder (edited or damaged save) is treated as no file: nothing is read,
// written or deleted through it.
#include <memory>
#include <optional>
#include <string>

#include "game/Photo/PhotoLinkHandlerBase.h"

namespace Tarn::PhotographySystem {

class PhotoLinkHandler_FileIO : public PhotoLinkHandlerBase {
public:
    using PhotoLinkHandlerBase::PhotoLinkHandlerBase;

    // The file's path; empty for a missing or unsafe name.
    std::string Path() const;
    bool Exist() const override;
    // Writes the picture; the task has ended (the file written or not) when this returns.
    // Faults with Engine::NullReferenceException "fileName is null or empty" without a name,
    // and with a runtime error for a refused name or a failed write (the previous file, if
    // any, is then kept as it was).
    Engine::Task<void> Save(const Engine::Texture2D* texture) override;
    // The picture; faults with Engine::FileNotFoundException "Exception: Target photo path
    // doesn't exist" when there is no file (or the name is refused); none when the file
    // cannot be decoded.
    Engine::Task<std::shared_ptr<Engine::Texture2D>> Load() override;
    // Writes the new picture over the file without waiting for it.
    void UpdatePhoto(const Engine::Texture2D* newPhoto) override;
    // Throws std::runtime_error when the file exists and cannot be removed.
    void Delete() override;

private:
    void LogRefusedName() const;
};

}  // namespace Tarn::PhotographySystem
