#pragma once
// Children in a column, top to bottom.
#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CalcAlongAxis(0, true);
    }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }

    static void Reflect(TypeBuilder<VerticalLayoutGroup>& t) { t.Base<HorizontalOrVerticalLayoutGroup>(); }
};

// In content: {"$type": "VerticalLayoutGroup", "spacing": 20, "childControlWidth": false, ...}; a disabled
// group leaves its children where they are.
inline const RegisterComponent<VerticalLayoutGroup> kVerticalLayoutGroupComponent;

}  // namespace Engine
