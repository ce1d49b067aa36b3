#pragma once
// The timings of a book with a cover: the slides between the cover and reading positions and
// the cover leaf's turn (its time, its ease and how narrow it gets edge-on).
#include <string_view>

#include "engine/assets/ScriptableObject.h"
#include "engine/reflection/TypeBuilder.h"
#include "engine/tween/Ease.h"
#include "engine/tween/EaseNames.h"
#include "framework/Utilities/TweenParam.h"

namespace Tarn::Controllers {

class BookParam : public Engine::ScriptableObject {
public:
    std::string_view GetTypeName() const override { return "BookParam"; }

    Utilities::TweenParam Move_CoverToContent;
    Utilities::TweenParam Move_ContentToCover;
    float Rotation_ScaleX = 0.4f;
    float Rotation_Time = 0.6f;
    Engine::Ease Rotation_Curve = Engine::Ease::Linear;

    static void Reflect(Engine::TypeBuilder<BookParam>& t) {
        t.Base<Engine::ScriptableObject>();
        t.Field("Move_CoverToContent", &BookParam::Move_CoverToContent);
        t.Field("Move_ContentToCover", &BookParam::Move_ContentToCover);
        t.Field("Rotation_ScaleX", &BookParam::Rotation_ScaleX);
        t.Field("Rotation_Time", &BookParam::Rotation_Time);
        t.Field("Rotation_Curve", &BookParam::Rotation_Curve);
    }
};

inline const Engine::AutoRegister<BookParam> kBookParamType;

}  // namespace Tarn::Controllers
