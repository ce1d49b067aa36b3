#pragma once
// A point's reaction to a photograph that framed it successfully.
namespace Tarn::PhotographySystem {

class IPhotoTriggerable {
public:
    virtual ~IPhotoTriggerable() = default;
    virtual void Trigger() = 0;
};

}  // namespace Tarn::PhotographySystem
