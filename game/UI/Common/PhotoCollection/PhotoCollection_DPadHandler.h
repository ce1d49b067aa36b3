#pragma once
// The d-pad over the photo slots on show: it moves between slots, and up or down with no slot
// that way sends the pointer back to the first one.
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"

namespace Engine {
class MonoBehaviour;
}
namespace Tarn::Inputs {
class ITarnSelectable;
class TarnDPadSelect;
}  // namespace Tarn::Inputs

namespace Tarn::UI {

class PhotoCollection_DPadHandler {
public:
    PhotoCollection_DPadHandler(Engine::MonoBehaviour* owner,
                                const std::vector<Inputs::ITarnSelectable*>& selectables);
    ~PhotoCollection_DPadHandler();
    PhotoCollection_DPadHandler(const PhotoCollection_DPadHandler&) = delete;
    PhotoCollection_DPadHandler& operator=(const PhotoCollection_DPadHandler&) = delete;

    void OnDPad(float x, float y);
    void Dispose();
    Inputs::ITarnSelectable* selecting() const;
    Inputs::TarnDPadSelect* activeSelector() const { return m_selectPhotos.get(); }

private:
    std::unique_ptr<Inputs::TarnDPadSelect> m_selectPhotos;
};

}  // namespace Tarn::UI
