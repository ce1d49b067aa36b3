#pragma once
// How a photo's picture is reached. The base does nothing of it: every operation fails.
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/async/Task.h"
#include "engine/render/Texture2D.h"
#include "game/Photo/PhotoLinkData.h"

namespace Tarn::PhotographySystem {

class NotImplementedException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class PhotoLinkHandlerBase {
public:
    explicit PhotoLinkHandlerBase(std::shared_ptr<PhotoLinkData> data) : m_data(std::move(data)) {}
    virtual ~PhotoLinkHandlerBase() = default;

    virtual bool Exist() const { throw NotImplementedException("PhotoLinkHandlerBase.Exist"); }
    // The picture is stored where it is kept (Exist also counts one on its way there).
    virtual bool IsOnDisk() const { return Exist(); }
    // A picture is on its way to where it is kept.
    virtual bool IsWriting() const { return false; }
    virtual Engine::Task<void> Save(const Engine::Texture2D*) {
        throw NotImplementedException("PhotoLinkHandlerBase.Save");
    }
    virtual Engine::Task<std::shared_ptr<Engine::Texture2D>> Load() {
        throw NotImplementedException("PhotoLinkHandlerBase.Load");
    }
    // Starts reading the picture ahead of a Load, where it is kept somewhere slow to read.
    virtual void Prefetch() {}
    virtual void UpdatePhoto(const Engine::Texture2D*) {
        throw NotImplementedException("PhotoLinkHandlerBase.UpdatePhoto");
    }
    virtual void Delete() { throw NotImplementedException("PhotoLinkHandlerBase.Delete"); }

protected:
    std::shared_ptr<PhotoLinkData> m_data;
};

}  // namespace Tarn::PhotographySystem
