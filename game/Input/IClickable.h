#pragma once
// What a tap reaches: the input manager calls OnClick of the first one up the tapped object's
// active parent chain (interactive points, close-ups).
namespace Tarn::Inputs {

class IClickable {
public:
    virtual ~IClickable() = default;
    virtual void OnClick() = 0;
};

}  // namespace Tarn::Inputs
