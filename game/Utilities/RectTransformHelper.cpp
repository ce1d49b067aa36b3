/*
 * Carries the layout over one property at a time through the target's setters, after a single
 * check of both pointers, so a null argument leaves the target untouched.
 */
#include "game/Utilities/RectTransformHelper.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace Tarn::Utilities::RectTransformHelper {

void CopyValue(Engine::RectTransform* relate, Engine::RectTransform* target) {
    if (!relate || !target)
        throw Engine::NullReferenceException("Object reference not set to an instance of an object.");
    target->SetPivot(relate->pivot());
    target->SetAnchorMin(relate->anchorMin());
    target->SetAnchorMax(relate->anchorMax());
    target->SetSizeDelta(relate->sizeDelta());
    target->SetAnchoredPosition(relate->anchoredPosition());
    // Comes after the anchored position, so where both setters move the target, this one has the
    // last word.
    target->SetLocalPosition(relate->localPosition());
    target->SetLocalRotation(relate->localRotation());
    target->SetLocalScale(relate->localScale());
}

}  // namespace Tarn::Utilities::RectTransformHelper
