#pragma once
// A photo slot of the photo-collection book. Minimal for now: the collection work adds it.
#include "engine/core/MonoBehaviour.h"

namespace Tarn::UI {

class PhotoCollection_Photo : public Engine::MonoBehaviour {};

}  // namespace Tarn::UI
