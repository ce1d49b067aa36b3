/*
 * Tells apart a slot's two requests: enlarging its photo or deleting it.
 */
#pragma once
#include <cstdint>

namespace Tarn::UI {

enum class PhotoCollectionEventType : int32_t { Preview = 0, Delete = 1 };

}  // namespace Tarn::UI
