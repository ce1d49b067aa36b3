#pragma once
// Children in a row, left to right.
#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, false);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }

    static void Reflect(TypeBuilder<HorizontalLayoutGroup>& t) { t.Base<HorizontalOrVerticalLayoutGroup>(); }
};

// In content: {"$type": "HorizontalLayoutGroup", "spacing": 20, "childControlWidth": false, ...}; a disabled
// group leaves its children where they are.
inline const RegisterComponent<HorizontalLayoutGroup> kHorizontalLayoutGroupComponent;

}  // namespace Engine
