#pragma once
// A judged snapshot handed on as a record. Kept as a type; nothing creates one yet.
#include <utility>

#include "game/Photography/DetectResult.h"

namespace Tarn::PhotographySystem {

class PhotoTriggerEventBase {
public:
    explicit PhotoTriggerEventBase(DetectResult r) : result(std::move(r)) {}
    virtual ~PhotoTriggerEventBase() = default;

    DetectResult result;
};

}  // namespace Tarn::PhotographySystem
