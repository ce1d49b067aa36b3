#pragma once
// What the software cursor switches on the objects next to the one it hovers.
namespace Tarn::Inputs::Highlight {

class ITarnHighlightUI {
public:
    virtual ~ITarnHighlightUI() = default;
    virtual void SetHighlight(bool isHighlight) = 0;
};

}  // namespace Tarn::Inputs::Highlight
