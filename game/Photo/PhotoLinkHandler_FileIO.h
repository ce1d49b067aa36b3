#pragma once
// A photo's picture as a PNG file in the photo folder, named by its link data. A name that
// would leave the folder (edited or damaged save) is treated as no file: nothing is read,
// written or deleted through it.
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
    // Throws Engine::NullReferenceException "fileName is null or empty" without a name.
    void Save(const Engine::Texture2D* texture) override;
    void UpdatePhoto(const Engine::Texture2D* newPhoto) override { Save(newPhoto); }
    // Throws std::runtime_error when the file exists and cannot be removed.
    void Delete() override;
};

}  // namespace Tarn::PhotographySystem
